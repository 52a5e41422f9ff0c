// LanguageView: the language picker, a pop-up (SUIView, priority -4) that takes every touch
// while it is up. It dims the screen and loads "language/language_heng.csb" (centre, fit,
// 1024 x 680) as its UI node; the layout holds "close" and one child named "language" per
// choice, whose tag is the LANGUAGE_TYPE it selects (0: follow the device).
//
// A touch that began on "close" closes the picker when it ends (no sound). A touch that began on
// a "language" choice plays "doudou.mp3" when it ends (wherever it ends), makes that language
// current, loads its texts and saves it (for 0: asks the device's language), rebuilds the title
// screen behind the loading overlay (ScreenManager::changeScene(SCENE_HOME, true)). The picker
// stays until the scene switcher empties UiLayer. Then the top buttons' more-games button hears
// of the change through its changeLanguage().
#pragma once

#include "shell/core/sui_view.h"

class LanguageView : public SUIView {
public:
    void onRun() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
};
