// playthrough --assets DIR --generated DIR --out DIR [--languages]
//
// Plays the game's route headless, as a player would, on the driver (tools/driver/route.h): the
// engine's host with the asset pack and the scripted Java side (the splash ad closes 1 s after
// it is asked for):
//   first start: the consent view -> agree -> the logo -> the Java side reports the splash
//   closed -> the title screen -> its title revealed -> the language bubble opens the language
//   picker, which is closed again -> the Back key: the exit dialog with the promoted apps of a
//   loopback promotion server (through the real HTTP client), its more-apps page opened and
//   both closed -> the start button tapped -> the level map -> level 1 -> the treatment, from
//   its first dialogue through its pop-ups to its finale -> the Next button -> the map ->
//   level 2 -> the spa through its two pop-ups to its finale -> the top buttons folded out, the
//   screenshot pop-up opened by the save button, a photo saved (OUT/data/screenshot.png) and
//   the pop-up closed, the buttons folded in -> the Next button -> the map -> level 3 -> the
//   shopping, its ten wishes -> the Next button -> the feeding game.
// It prints one line per scene change ("scene N name"), per call to the Java side
// ("java METHOD SIGNATURE [args]"), per tap ("tap WHAT"), per step of a game and per finale,
// writes a PNG screenshot of each step into the out folder (NN_name.png) and ends with "route
// complete". The settings live in OUT/data, emptied at the start so that every run is a first
// start. With --languages it plays to the title only, then picks each of the 13 languages in
// the picker in turn and writes the title with the picker open in that language
// (NN_language_STEM.png); it ends with "languages complete".
//
// Exit status: 0 when the route reached its end; 1 with a line "route broken: REASON" when a
// step did not come within its time; 2 on bad arguments.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/host/host.h"
#include "engine/platform/scripted_java_side.h"
#include "engine/render/renderer.h"
#include "tools/driver/driver.h"
#include "tools/driver/route.h"

namespace {

const char* sceneName(int scene) {
    static const char* names[] = {"none",     "logo",    "title", "map",    "trophy",  "treatment", "spa",
                                  "shopping", "feeding", "hair",  "makeup", "dressup", "saddle",    "show"};
    return scene >= 0 && scene <= 13 ? names[scene] : "unknown";
}

// Prints what happened since the last frame: new Java calls, a scene change.
class Reporter {
public:
    void report() {
        const auto& calls = eng::ScriptedJavaSide::get().calls();
        for (; reported_ < calls.size(); ++reported_) {
            const eng::JavaCall& c = calls[reported_];
            std::string args;
            for (const std::string& a : c.args) args += " \"" + a + "\"";
            std::printf("java %s %s%s\n", c.method.c_str(), c.signature.c_str(), args.c_str());
        }
        const int scene = drive::Driver::currentScene();
        if (scene != scene_) {
            scene_ = scene;
            std::printf("scene %d %s\n", scene, sceneName(scene));
        }
    }

private:
    size_t reported_ = 0;
    int scene_ = 0;
};

int broken(const drive::Driver& d, const std::string& reason) {
    if (d.hasHost())
        for (const eng::LogLine& l : d.host().logLines())
            std::printf("log [%s] %s\n", l.tag.c_str(), l.text.c_str());
    std::printf("route broken: %s\n", reason.c_str());
    return 1;
}

int play(const std::string& assets, const std::string& generated, const std::string& out, bool languages) {
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    std::filesystem::remove_all(out + "/data", ec);

    drive::Driver d;
    d.setup().window = {1024, 680};
    d.setup().dataDir = out + "/data";
    // Absolute roots: a file found under a relative root would be looked up again by its path.
    d.setup().assetRoots = {std::filesystem::absolute(assets).string(),
                            std::filesystem::absolute(generated).string()};
    d.answers().splashCloseDelay = 1.0;
    d.setup().realHttp = true;  // the route's promotion server, on loopback
    Reporter reporter;
    int shots = 0;
    d.hooks().beforeFrame = [&reporter] { reporter.report(); };
    d.hooks().say = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
    d.hooks().shot = [&](const std::string& name) {
        char file[64];
        std::snprintf(file, sizeof file, "%02d_%s.png", ++shots, name.c_str());
        const std::string path = out + "/" + file;
        const int fast = eng::Image::kPngFastestCompression;
        const bool ok = d.host().screenshot(path, fast) || eng::saveScreenshot(path, fast);
        std::printf("screenshot %s%s\n", file, ok ? "" : " (failed)");
    };
    if (!d.boot()) return broken(d, "the application did not launch");
    try {
        if (languages) {
            drive::playTitleLanguages(d);
            reporter.report();
            std::printf("languages complete\n");
            return 0;
        }
        drive::playRoute(d);
    } catch (const drive::Broken& e) {
        reporter.report();
        return broken(d, e.what());
    }
    reporter.report();
    const eng::Host& host = d.host();
    if (host.logged("missing picture") || host.logged("missing layout") || host.logged("missing particle")) {
        for (const eng::LogLine& l : host.logLines())
            if (l.text.find("missing") != std::string::npos &&
                l.text.find("missing sound") == std::string::npos)
                std::printf("asset: %s\n", l.text.c_str());
    }
    std::printf("route complete\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets, generated, out;
    bool languages = false;
    bool bad = false;
    for (int i = 1; i < argc && !bad; ++i) {
        const bool valued = i + 1 < argc;
        if (!std::strcmp(argv[i], "--languages")) {
            languages = true;
        } else if (!std::strcmp(argv[i], "--assets") && valued) {
            assets = argv[++i];
        } else if (!std::strcmp(argv[i], "--generated") && valued) {
            generated = argv[++i];
        } else if (!std::strcmp(argv[i], "--out") && valued) {
            out = argv[++i];
        } else {
            std::fprintf(stderr, "playthrough: unknown option %s\n", argv[i]);
            bad = true;
        }
    }
    if (bad || assets.empty() || generated.empty() || out.empty()) {
        std::fprintf(stderr, "usage: playthrough --assets DIR --generated DIR --out DIR [--languages]\n");
        return 2;
    }
    return play(assets, generated, out, languages);
}
