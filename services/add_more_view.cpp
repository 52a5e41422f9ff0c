/*
 * Fills the carousel as a chain: once both lists are received, each slot that gets its icon takes
 * up the next, and the last one starts the swing. filledCount is the cursor of that chain and
 * already counts the slot being worked on, while pickIndex holds the list position drawn for it. A
 * slot whose icon has not arrived is tried again by a timed action on this view. Touches depend on
 * the filling too, since the node name given to a filled slot is the key by which its app is found
 * again.
 */
#include "services/add_more_view.h"

#include "engine/action/actions.h"
#include "engine/layout/timeline.h"
#include "engine/platform/random.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "services/app_manager.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sdk_manager.h"

namespace {

constexpr const char* kLayout = "apps/add_more_anim_node.csb";

}  // namespace

std::string AddMoreView::shortName(const std::string& appName) {
    if (appName.size() <= kNameLimit) return appName;
    size_t dashes = 0;
    for (char c : appName) dashes += c == '-';
    // Names with dashes get a limit that grows with their number: two dashes cut at byte 35, five
    // at byte 38.
    size_t cut = dashes > 0 ? dashes + 33 : kNameLimit;
    // A name of 37 bytes with five dashes has its cut at 38 and stays whole. The test also keeps
    // the read of appName[cut] below inside the string.
    if (cut >= appName.size()) return appName;
    // Back to the lead byte of the character the cut falls in (at most three continuation bytes
    // precede it in valid UTF-8).
    for (int back = 0; back < 3 && cut > 0 && (static_cast<unsigned char>(appName[cut]) & 0xC0) == 0x80;
         ++back)
        --cut;
    // With the cut at 36 inside a three-byte character that starts at 35, the loop steps back once
    // and 35 bytes remain.
    return appName.substr(0, cut);
}

eng::Node* AddMoreView::slots() const {
    eng::Node* ui = getUINode();
    return ui ? ui->getChildByName("root") : nullptr;
}

eng::Node* AddMoreView::labels() const {
    eng::Node* ui = getUINode();
    return ui ? ui->getChildByName("name_root") : nullptr;
}

// Null when the layout has no such node or the node is not a text widget, so callers test the
// result. The slot itself must not be null.
eng::Text* AddMoreView::labelOf(const eng::Node* slot) const {
    eng::Node* names = labels();
    return dynamic_cast<eng::Text*>(names ? names->getChildByTag(slot->getTag()) : nullptr);
}

void AddMoreView::onRun() {
    eng::Node* ui = ReaderManager::getNodeFromStudio(kLayout, ALIGN_NONE, SCALE_NONE, 1024, 680);
    // Has to come before slots() and labelOf(), which reach the layout through getUINode().
    setUINode(ui);
    addChild(ui);
    setVisible(false);

    if (eng::Node* root = slots()) {
        for (eng::Node* slot : root->getChildren()) {
            if (eng::Text* label = labelOf(slot)) label->setString("");
            eng::Sprite* loading = promotion::createLoading();
            const eng::Size size = slot->getContentSize();
            loading->setPosition(size.width / 2, size.height / 2);
            slot->addChild(loading);
        }
    }
    AppManager* apps = AppManager::getInstance();
    // The lists may have arrived before this view was built, in which case no poll is needed.
    if (apps->xinReceived && apps->huobaoReceived)
        startFilling();
    else
        promotion::startPolling(this, kPollTag, [this] { getHttp(); });
}

void AddMoreView::getHttp() {
    AppManager* apps = AppManager::getInstance();
    if (!apps->xinReceived || !apps->huobaoReceived) return;
    // The poll ends before the filling starts; another tick would set up the picker again and take
    // up a further slot.
    stopActionByTag(kPollTag);
    startFilling();
}

void AddMoreView::startFilling() {
    // The picker must know the hot list's size before slots 1 and 2 draw from it. AppManager
    // appends to a list only until it is received, so the positions drawn stay valid.
    picker.start(AppManager::getInstance()->huobaoApps.size());
    addIcon();
}

void AddMoreView::addIcon() {
    eng::Node* root = slots();
    const int n = filledCount;
    if (!root || n >= static_cast<int>(root->getChildren().size())) return;
    eng::Node* slot = root->getChildren()[static_cast<size_t>(n)];
    // Counted before the fill because the other addIcon() reads the number: 1 means slot 0 and the
    // new list, kSlots means the last slot.
    ++filledCount;
    AppManager* apps = AppManager::getInstance();
    if (n == 0) {
        // Guards the remainder below against a division by zero.
        if (apps->xinApps.empty()) return;
        pickIndex = eng::Random::get().next() % static_cast<int>(apps->xinApps.size());
        addIcon(slot, true, pickIndex);
    } else if (n < kSlots) {
        pickIndex = getSuiJiShu();
        if (pickIndex < 0) return;
        addIcon(slot, false, pickIndex);
    }
}

void AddMoreView::addIcon(eng::Node* slot, bool fromXin, int index) {
    AppManager* apps = AppManager::getInstance();
    const std::vector<APP_TYPE>& list = fromXin ? apps->xinApps : apps->huobaoApps;
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    // The reference is used within this call only; the retry keeps the index and looks the record
    // up again.
    const APP_TYPE& app = list[static_cast<size_t>(index)];
    slot->setVisible(true);
    slot->setColor(eng::Color3B::white());
    if (app.image) {
        promotion::addSlotIcon(slot, app.image.get(), 1.f);
        slot->removeChildByName("app_loading");
        if (eng::Text* label = labelOf(slot)) label->setString(shortName(app.app_name));
        // onTouchEnded() finds the app to open by this name.
        slot->setName(app.app_name);
        if (filledCount == kSlots)
            startSwing();
        else
            addIcon();
        return;
    }
    // The retry comes back with the same slot and index, so no new app is drawn and pickIndex
    // still equals index. Asking every 0.1 s does not pile up requests, because AppManager ignores
    // an icon whose tag is already in flight or waiting.
    if (filledCount == 1)
        apps->addPngHttp(pickIndex);
    else
        apps->addPngHttp3(pickIndex);
    // The slot belongs to this view, whose actions end with it.
    runAction(eng::Sequence::create(eng::Delay::create(0.1f), eng::Call::create([this, slot, fromXin, index] {
                                        addIcon(slot, fromXin, index);
                                    })));
}

void AddMoreView::startSwing() {
    eng::Node* root = slots();
    if (!root) return;
    const size_t m = root->getChildren().size();
    for (size_t i = 0; i < m; ++i) {
        eng::Node* slot = root->getChildren()[i];
        // The start delay stands outside the repeated part, so it is spent once. Each cycle lasts
        // 0.5 s of swing plus m seconds of rest, the same for every slot, which keeps them one
        // second apart: with three slots they start at 0, 1 and 2 s, and slot 0 again at 3.5 s.
        slot->runAction(eng::Sequence::create(
            eng::Delay::create(static_cast<float>(i)), eng::Call::create([slot, m] {
                slot->runAction(eng::RepeatForever::create(eng::Sequence::create(
                    eng::RotateTo::create(0.15f, 10.f), eng::RotateTo::create(0.2f, -10.f),
                    eng::RotateTo::create(0.15f, 0.f), eng::Delay::create(static_cast<float>(m)))));
            })));
    }
}

void AddMoreView::play_anim() {
    setVisible(true);
    // Before onRun() has set the layout only the visibility changes.
    if (eng::Node* ui = getUINode()) ui->runAction(ReaderManager::getActionFromStudio(kLayout, false));
}

bool AddMoreView::onTouchBegan(eng::Touch* touch) {
    if (!touchEnabled) return false;
    setClickNode(nullptr);
    eng::Node* root = slots();
    if (!root) return false;
    // Where two circles overlap, the earlier child takes the touch.
    for (eng::Node* slot : root->getChildren()) {
        if (getIsClickNodeCircle(slot, touch->getLocation(), kHitDiameter)) {
            setClickNode(slot);
            return true;
        }
    }
    return false;
}

void AddMoreView::onTouchEnded(eng::Touch*) {
    eng::Node* clicked = getClickNode();
    setClickNode(nullptr);
    // Opens nothing when no slot was claimed or the claimed node no longer hangs under "root".
    if (!clicked || clicked->getParent() != slots()) return;
    AppManager* apps = AppManager::getInstance();
    const APP_TYPE* app = promotion::findByName(apps->huobaoApps, clicked->getName());
    if (!app) app = promotion::findByName(apps->xinApps, clicked->getName());
    if (app) SDKManager::getInstance()->onApp(app->app_link);
}
