#include "games/care/care_popup_view.h"

#include "engine/base/log.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sound_manager.h"

BaseView* CarePopupView::getSceneView() const {
    return dynamic_cast<BaseView*>(getParent());
}

eng::Node* CarePopupView::openPopup(const std::string& layout) {
    addGrayLayer();
    openSoundId_ = SoundManager::getInstance()->playEffect(kOpenSound);
    eng::Node* ui = ReaderManager::getNodeFromStudio(layout, ALIGN_CENTER, SCALE_FIT, 1024, 680);
    setUINode(ui);
    addChild(ui);
    return ui;
}

void CarePopupView::stopOpenSound() {
    if (openSoundId_ != 0) SoundManager::getInstance()->stopEffect(static_cast<int>(openSoundId_));
}

void CarePopupView::closePopup(const std::string& event, CloseSound sound) {
    if (closing_) return;
    closing_ = true;
    unsigned int closeId = 0;
    if (sound != CloseSound::None) closeId = SoundManager::getInstance()->playEffect(kOpenSound);
    BaseView* scene = getSceneView();
    if (!scene) eng::log("care pop-up: no scene view to report %s to", event.c_str());
    // The scene view outlives its pop-up (the pop-up is its child), so the raw pointer is safe
    // when the final step runs; the final step itself dies with the pop-up.
    BaseView::removeSUINode(this, ADD_UI_ROTATE, [scene, event, sound, closeId] {
        auto stop = [closeId] {
            if (closeId != 0) SoundManager::getInstance()->stopEffect(static_cast<int>(closeId));
        };
        if (sound == CloseSound::StopBeforeReport) stop();
        if (scene) scene->callback(event);
        if (sound == CloseSound::StopAfterReport) stop();
    });
}
