// PrintScreenManager: the screenshot of the current screen, written as a PNG file and handed to
// the Java side to be saved to the gallery or mailed.
//
// printScreen() draws MainLayer and then UiLayer (the current screen and the shell's pop-ups;
// not the top buttons, the effect layer or the banner) into the capture, a render texture of
// the window's size made on the first call and reused for the life of the process. The capture
// is cleared to transparent first, so that wherever the layers leave pixels untouched (the strip
// under a lifted MainLayer while the banner shows) the picture is transparent rather than a
// left-over of the capture before. Each layer is drawn with its own position, scale and
// rotation, as it stands at that moment. It marks the capture as not yet written.
//
// A request (savePrintScreen: mode 1, gallery; sendEmailPrintScreen: mode 2, e-mail) runs
// beginSavePrintScreen():
//   1. Capture not yet written: ask the Java side for the picture's full path (kPathMethod,
//      "()Ljava/lang/String;"). An empty answer stops the request: nothing is written or asked,
//      and the next request tries again. A path the engine cannot encode (not ".png") is logged
//      and stops the request the same way. Otherwise the capture is queued to be written to
//      exactly that path (PNG, alpha kept) in the render step of the frame. A Java side without
//      the method writes nothing and goes on.
//   2. 0.3 s later (an action on the running scene, so it outlives the pop-up and the scene
//      view) savePrintScreening() asks the Java side, in the mode then current, to save
//      (kSaveMethod) or to mail (kEmailMethod) the picture, both "()V"; a missing method is
//      skipped. The capture counts as written from now on, so a second request for the same
//      capture only asks again.
//
// Life: created by the first getInstance(), never destroyed; a game reset (a fresh boot of the
// host) drops the capture, so the next boot makes one of its own window's size.
#pragma once

#include "engine/base/ref.h"
#include "engine/render/render_texture.h"

class PrintScreenManager {
public:
    static constexpr const char* kPathMethod = "getSDPictures";
    static constexpr const char* kSaveMethod = "savePrintScreen";
    static constexpr const char* kEmailMethod = "sendEmailPrintScreen";
    static constexpr float kRequestDelay = 0.3f;  // seconds from a request to its Java call

    enum Mode : int { MODE_SAVE = 1, MODE_EMAIL = 2 };

    static PrintScreenManager* getInstance();

    // A new capture of the screen (see above); null only when the render texture cannot be made.
    eng::RenderTexture* printScreen();
    void savePrintScreen();
    void sendEmailPrintScreen();
    void beginSavePrintScreen();
    // The Java call of the current mode.
    void savePrintScreening();

    eng::RenderTexture* getCapture() const { return capture_.get(); }
    bool getWritten() const { return written_; }
    int getMode() const { return mode_; }

private:
    PrintScreenManager() = default;

    eng::RefPtr<eng::RenderTexture> capture_;
    bool written_ = false;
    int mode_ = MODE_SAVE;
};
