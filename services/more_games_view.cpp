/*
 * Turns a sprite of a studio layout into an animated button whose tap opens the more-apps page.
 * onRun() must store the UI node before addAction(), since button() searches that node and the
 * animation, picture change and touch test all go through it. Subclasses choose through
 * withCarousel() whether the carousel and slide-in follow. A touch is kept as the click node when
 * it begins and used up when it ends.
 */
#include "services/more_games_view.h"

#include <string>

#include "engine/action/actions.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite.h"
#include "services/add_more_view.h"
#include "services/app_view.h"
#include "shell/core/game_reset.h"
#include "shell/core/reader_manager.h"

namespace {

int& sharedIconNumber() {
    // The initialiser runs once, so the reset hook is registered a single time. The hook re-enters
    // this function, so it must not be called before the static is built.
    static int number = [] {
        registerGameReset([] { sharedIconNumber() = 1; });
        return 1;
    }();
    return number;
}

std::string picture(int number) {
    return "moregames/" + std::to_string(number) + ".png";
}

}  // namespace

int MoreGamesView::iconNumber() {
    return sharedIconNumber();
}

eng::Node* MoreGamesView::button() const {
    eng::Node* ui = getUINode();
    return ui ? ui->getChildByName("moregames") : nullptr;
}

void MoreGamesView::onRun() {
    eng::Node* ui = ReaderManager::getNodeFromStudio("moregames/moregames.csb", ALIGN_BOTTOM_LEFT,
                                                     SCALE_FULL_HEIGHT, 1024, 680);
    setUINode(ui);
    addChild(ui);
    addAction();
}

void MoreGamesView::addAction() {
    auto* more = dynamic_cast<eng::Sprite*>(button());
    if (!more) return;
    more->setTexture("moregames/mainbtn_more_zh.png");
    const eng::Size size = more->getContentSize();
    const eng::Vec2 centre(size.width / 2, size.height / 2);

    // Starts at picture 1 whatever the shared number is: with the number at 4, the first step goes
    // from picture 1 to picture 5.
    eng::Sprite* icon = eng::Sprite::create(picture(1));
    icon->setName("icon");
    icon->setPosition(centre);
    icon->setTag(0);
    icon->setScale(1.85f);
    more->addChild(icon, -1);
    more->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::Delay::create(kPictureStep), eng::Call::create([this] { pictureStep(); }))));

    eng::ParticleSystem* border = eng::ParticleSystem::create("moregames/anniu_gen.plist");
    border->setPosition(0.f, 0.f);
    more->addChild(border);
    border->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::MoveTo::create(1.f, eng::Vec2(size.width, 0.f)),
                              eng::MoveTo::create(1.f, eng::Vec2(size.width, size.height)),
                              eng::MoveTo::create(1.f, eng::Vec2(0.f, size.height)),
                              eng::MoveTo::create(1.f, eng::Vec2(0.f, 0.f)))));

    if (!withCarousel()) return;
    AddMoreView* carousel = BaseView::createView<AddMoreView>();
    if (carousel) {
        carousel->setPosition(centre);
        carousel->setName("addMoreView");
        more->addChild(carousel, -10);
    }
    more->setVisible(false);
    more->runAction(eng::Sequence::create(
        eng::Delay::create(1.f), eng::Call::create([more, carousel] {
            more->setVisible(true);
            // Read after the delay, so a position given to the button in the meantime is kept as
            // the target. With home.x 100, world x 150 and a scaled width of 200, the slide starts
            // at x -350.
            const eng::Vec2 home = more->getPosition();
            const float worldX = more->getParent() ? more->getParent()->toWorld(home).x : home.x;
            more->setPositionX(-worldX - more->getContentSize().width * more->getScaleX());
            more->runAction(
                eng::Sequence::create(eng::MoveTo::create(0.5f, home), eng::Call::create([carousel] {
                                          if (carousel) carousel->play_anim();
                                      })));
        })));
}

void MoreGamesView::pictureStep() {
    int& number = sharedIconNumber();
    // The number moves on even when no icon is found; 3 gives 4, and 7 wraps to 1.
    number = number >= kPictures ? 1 : number + 1;
    eng::Node* more = button();
    if (auto* icon = dynamic_cast<eng::Sprite*>(more ? more->getChildByTag(0) : nullptr))
        icon->setTexture(picture(number));
}

bool MoreGamesView::onTouchBegan(eng::Touch* touch) {
    setClickNode(nullptr);
    eng::Node* more = button();
    if (!getIsClickNode(more, touch->getLocation())) return false;
    setClickNode(more);
    return true;
}

void MoreGamesView::onTouchEnded(eng::Touch*) {
    if (!getClickNode()) return;
    setClickNode(nullptr);
    AppView::open();
}
