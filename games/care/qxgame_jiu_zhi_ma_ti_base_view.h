// QXGAMEJiuZhiMaTiBaseView: the hoof pop-up shared by the treatment's last step. Each of the four
// hooves opens one over the treatment scene view: QXGAMEJiuZhiMaTiView for the first hoof,
// QXGAMEJiuZhiMaTiJianView for the others. The two differ only in the MATI_RULES they give this
// base; both report "QXGAMEJiuZhiMaTiView_over" to the scene view when their spin-out has ended,
// and the scene counts the hooves with it.
//
// Layout "qx_csb/1_mati.csb" (centred, fitted, 1024 x 680):
//   "sy"                     the tool tray: "banshou" (wrench), "mianhua" (cotton), "guadao"
//                            (scraper), "penqi" (sprayer), "shazhi" (sandpaper);
//   "root"/"shitou"          the stones "shitou1".."shitou3"; a stone's tag selects its wrench
//                            animation "qx_csb/1_banshou<tag>_anim.csb" and its blood spot;
//   "root"/"xue"             the blood spots, one per stone, with the stone's tag;
//   "root"/"zawu"            the dirt layer, a sprite of "qx_1/qx_shiyong/qx_zawu.png" painted by
//                            DrawManager; its children are pieces of dirt (hit markers);
//   "root"/"nitu"            the mud;   "root"/"matitie"/"xiu"   the rust on the horseshoe.
// Blood spots, mud and rust hold their progress in their opacity.
//
// Opening: gray layer, the opening sound; every child of "sy" and of "root"/"xue" hidden (and
// "root"/"zawu" where the rules leave out the dirt). 0.5 s later: ready, the sound stops, the
// wrench flies in (EffectManager::addToolEffect). One tool at a time: each is brought in when
// the one before has finished and a finished tool goes to scale 0 in the tray (no longer hit).
//
// Pick (onTouchBegan always answers true; nothing else before ready): the first of "banshou",
// "mianhua", "guadao", "penqi", "shazhi" under the touch (bounding box) becomes the drop node; a
// copy of it at 1.4 x follows the finger; then its start actions:
//   wrench     copy mirrored in x and y; hint sparkle (0.5) on every stone with opacity not 0
//              (only the visible ones with rules.wrenchHintsVisibleOnly);
//   cotton     hint (0.5) on every visible blood spot with opacity not 0;
//   scraper    hint (2) on the dirt; DrawManager::onDrawBegan(touch location);
//   sprayer    hint (2) on the mud; "Brackenmere/penshui.plist" in the copy at (5.97, 99.79) of
//              its space; the looping "Brackenmere/penwu.mp3";
//   sandpaper  hint (2) on the rust.
// Move (only with a drop node and a visible copy): tip = touch + (kx x copy width x scale x,
// ky x copy height x scale y), then the tool's work, then onDropMove:
//   wrench (-0.7, 0.7)     the first stone S hit (box, one per move): S hidden at opacity 0, its
//                          hint gone, the tray's wrench to scale 0, the copy hidden;
//                          "Brackenmere/banshou.mp3"; S's wrench animation (played once) at S;
//                          stones + 1; 0.5 s later S's blood spot shows at scale 1; 7/6 s after
//                          the hit the success burst at S and the animation goes; then at
//                          rules.stonesToFinish the cotton flies in, otherwise the wrench comes
//                          back (copy shown again and tray wrench at scale 1 while the copy
//                          exists, else the tray wrench scales to 1 in 0 s).
//   cotton (-0.3, 0.3)     each spot B hit (box): "shua.mp3" (timed slot 0.3 s); above 9 it
//                          loses 5 and below 10 it hides (spots + 1, small burst, hint gone); at
//                          rules.spotsToFinish: cotton to scale 0, copy hidden, the next tool
//                          (rules.afterCotton) flies in. 50 moves from 255.
//   scraper (-0.7, 0.7)    tip on the dirt: "Brackenmere/guadao.mp3" (timed slot 1 s); each dirt
//                          piece hit: "Brackenmere/guani.plist" at its screen point (0.5 s,
//                          removed when done), piece hidden; no piece visible (also none): the
//                          dirt is done once: its working copy reset
//                          (DrawManager::clearDrawImage), the dirt hidden with a small burst, hint
//                          gone, scraper to scale 0, copy hidden, the sprayer flies in; otherwise
//                          a disc of radius 15 at the tip takes "qx_zawu0.png"'s pixels into the
//                          working copy of "qx_zawu.png" (DRAWTYPE_COPY, no line filling), also
//                          with the tip off the dirt.
//   sprayer (-0.97, 0.58)  tip on the mud at opacity 10 or more: minus 2; at 9 or less: small
//                          burst, hint gone, mud hidden, sprayer to scale 0, copy hidden, the
//                          sandpaper flies in. 123 moves from 255.
//   sandpaper (-0.97, 0.58) tip on the rust: "shua.mp3" (timed slot 0.3 s); at 10 or more: at a
//                          multiple of 5 the rust particle of the rules (1 s, removed when
//                          done), then minus 2; at 9 or less: hint gone, rust hidden, sandpaper
//                          to scale 0, copy hidden, and the small burst on the rust (one frame
//                          later, or at once before the rest with rules.rustSparkleFirst).
//                          123 moves from 255.
// Release (with a drop node): with the rust gone the pop-up closes (once): the opening sound
// again, spin-out, "QXGAMEJiuZhiMaTiView_over" to the scene view, the sound stops. The sprayer's
// release stops "Brackenmere/penwu.mp3". Then the copy flies back (a tool released before its
// work is done can be picked again; progress stays).
// Exit: the working copy of "qx_1/qx_shiyong/qx_zawu.png" is reset, so the next visit starts
// with the dirt picture's own pixels.
#pragma once

#include <string>

#include "games/care/care_popup_view.h"

namespace eng {
class Sprite;
}

// What tells the first-hoof pop-up from the further-hoof one.
struct MATI_RULES {
    bool keepDirt;                // "root"/"zawu" stays and the scraper has its turn
    bool wrenchHintsVisibleOnly;  // the wrench's hints skip hidden stones
    int stonesToFinish;           // stones lifted before the cotton comes
    int spotsToFinish;            // blood spots wiped before the next tool comes
    const char* afterCotton;      // the tool brought in after the cotton
    const char* rustParticle;     // the sandpaper's particle
    bool rustParticleInCopy;      // true: inside the copy (z -1, scale 0.5); false: on EffectLayer
    bool rustSparkleFirst;        // the rust's done sparkle at once, before it hides
};

class QXGAMEJiuZhiMaTiBaseView : public CarePopupView {
public:
    static constexpr const char* kLayout = "qx_csb/1_mati.csb";
    static constexpr const char* kOverEvent = "QXGAMEJiuZhiMaTiView_over";
    static constexpr const char* kDirtPicture = "qx_1/qx_shiyong/qx_zawu.png";
    static constexpr const char* kCleanPicture = "qx_1/qx_shiyong/qx_zawu0.png";
    static constexpr const char* kSprayLoop = "Brackenmere/penwu.mp3";
    static constexpr float kDragScale = 1.4f;
    static constexpr int kScrapeRadius = 15;

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onExit() override;

    bool getReady() const { return ready_; }
    int getStonesDone() const { return stonesDone_; }
    int getSpotsDone() const { return spotsDone_; }
    bool getDirtDone() const { return dirtDone_; }
    const MATI_RULES& getRules() const { return rules_; }

    // A node of the UI node by path ("sy/banshou", "root/matitie/xiu", ...), or null.
    eng::Node* findUI(const std::string& path) const;

protected:
    explicit QXGAMEJiuZhiMaTiBaseView(const MATI_RULES& rules) : rules_(rules) {}

private:
    // A finished tool: to scale 0 in the tray, its copy hidden, `next` (a tray tool) flies in.
    void finishTool(const char* next);
    void moveWrench(eng::Vec2 tip);
    void moveCotton(eng::Vec2 tip);
    void moveScraper(eng::Vec2 tip);
    void moveSprayer(eng::Vec2 tip);
    void moveSandpaper(eng::Vec2 tip);
    void rustParticle(eng::Sprite* copy);

    MATI_RULES rules_;
    bool ready_ = false;
    int stonesDone_ = 0;
    int spotsDone_ = 0;
    bool dirtDone_ = false;
};
