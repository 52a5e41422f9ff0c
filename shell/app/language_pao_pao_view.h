// LanguagePaoPaoView: the title screen's language bubble. It loads
// "language/language_paopao_heng.csb" (top right, fit, 1024 x 680) as its UI node and shows, of
// the children of the layout's "paopao", exactly those whose tag is the current language (one
// picture per language). A tap that begins and ends on a shown picture plays "doudou.mp3" and
// opens the language picker (LanguageView) on UiLayer.
#pragma once

#include "shell/core/base_view.h"

class LanguagePaoPaoView : public BaseView {
public:
    void onRun() override;
    // Hides every child of "paopao", then shows those tagged with the current language.
    void addAction();
    // The first visible child of "paopao" (child order) under the touch becomes the click node
    // and the touch is claimed; otherwise nothing is claimed.
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
};
