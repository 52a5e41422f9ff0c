/*
 * Draws the screen into a texture, writes it to a picture file and asks the Java side to save or
 * mail it. printScreen makes the capture; the two request functions set the mode and share
 * beginSavePrintScreen, which writes the file and schedules savePrintScreening.
 */
#include "shell/core/print_screen_manager.h"

#include <optional>
#include <string>

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "shell/core/game_reset.h"
#include "shell/core/main_layer.h"
#include "shell/core/sdk_manager.h"
#include "shell/core/ui_layer.h"

PrintScreenManager* PrintScreenManager::getInstance() {
    static PrintScreenManager* instance = [] {
        auto* m = new PrintScreenManager();
        registerGameReset([m] { *m = PrintScreenManager(); });
        return m;
    }();
    return instance;
}

eng::RenderTexture* PrintScreenManager::printScreen() {
    // A new capture makes the written file out of date, so the next request writes again.
    written_ = false;
    // The texture is created once at the window's size and reused; a failed creation is tried
    // again at the next call.
    if (!capture_) {
        const eng::Size window = eng::Engine::instance().windowSize();
        // RGBA8888 pixels; the software renderer draws no depth or stencil buffer to ask for.
        capture_ = eng::RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
        if (!capture_) return nullptr;
    }
    capture_->beginWithClear(0.f, 0.f, 0.f, 0.f);
    capture_->visit(MainLayer::getInstance());
    capture_->visit(UiLayer::getInstance());
    capture_->end();
    return capture_.get();
}

void PrintScreenManager::savePrintScreen() {
    mode_ = MODE_SAVE;
    beginSavePrintScreen();
}

void PrintScreenManager::sendEmailPrintScreen() {
    mode_ = MODE_EMAIL;
    beginSavePrintScreen();
}

void PrintScreenManager::beginSavePrintScreen() {
    // Saving and then mailing the same capture writes the file once and sends two requests.
    if (!written_) {
        if (const std::optional<std::string> path = SDKManager::callJavaString(kPathMethod)) {
            // The returns in this block leave written_ false and schedule no request, so a later
            // request tries the same capture again.
            if (path->empty()) {
                eng::log("screenshot: the Java side named no picture path; nothing written");
                return;
            }
            if (!capture_ || !capture_->saveToFile(*path, true)) return;
        }
    }
    if (eng::Scene* scene = eng::Engine::instance().runningScene()) {
        scene->runAction(eng::Sequence::create(eng::Delay::create(kRequestDelay),
                                               eng::Call::create([] { getInstance()->savePrintScreening(); })));
    }
    written_ = true;
}

void PrintScreenManager::savePrintScreening() {
    // The mode is read when the delay ends, so the last one set by then decides.
    SDKManager::callJavaVoid(mode_ == MODE_EMAIL ? kEmailMethod : kSaveMethod);
}
