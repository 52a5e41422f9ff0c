// Driving the title's language bubble and the language picker it opens, for the play-through.
//
// The bubble is the visible child of the title's "paopao"; a tap opens the picker (LanguageView
// on the pop-up layer), whose children named "language" are the choices, tagged with their
// language (1 .. 13), and whose "close" button closes it. Picking a language rebuilds the title
// behind the loading overlay.
#pragma once

#include "shell/app/home_view.h"
#include "shell/app/language_view.h"
#include "tools/driver/driver.h"

namespace drive {

class LanguageDriver : public Driver {
  public:
    LanguageDriver() = default;
    explicit LanguageDriver(const Driver& on) : Driver(on) {}

    // The open picker, or null.
    static LanguageView* picker();
    // The picker's choice for `language`, or null.
    static eng::Node* choiceFor(int language);
    // The bubble of the current language, or null.
    eng::Node* bubble() const;

    // Taps the bubble, waits (1 s at most) for the picker and 0.3 s for it to settle.
    void openPicker();
    // Taps the picker's "close" and waits (1 s at most) for it to go.
    void closePicker();
    // Opens the picker, asks for the shot "title_language_picker", closes it.
    void playPicker();
    // For each language from 1 to 13: opens the picker, taps its choice, waits for the title to
    // be rebuilt in it, opens the picker again for the shot "language_STEM" (the language file's
    // stem), closes it.
    void playEveryLanguage();
};

}  // namespace drive
