// QXGAMEJiuZhiView: the screen view of the treatment (scene 5), built by the scene switcher with
// the usual view creation and handed to MainLayer. It follows the care-scene frame
// (CareSceneView); its tool bar is QXGAMEJiuZhiToolView.
//
// onRun(), in this order:
//   - background "qx_csb/1_bj.csb" (bottom centre, cover, z -2); UI "qx_csb/1.csb" (bottom
//     centre, fit);
//   - the tool bar created, kept, added and hidden (a failed creation leaves no bar: the scene
//     then only shows its dialogue);
//   - hidden: every child of "dhk_root", "jdt", every grandchild of "shiyong" (each child of each
//     child) and "shiyong"/"pan";
//   - callback("zayan") (the eye blink); 1.2 s later showDialog(1).
// Dialogue follow-up, 0.5 s after a bubble closed: tag 1 slides the bar in (setUIVisible(true)),
// sets its touchEnabled and its step 1; other tags do nothing.
// callback(event), first match only:
//   "QXGAMEJiuZhiMaTiView_over" (both hoof pop-ups): hoovesTreated + 1; at 4 the finale
//       (CareSceneView::playFinale) while the bar stays hidden and busy; below 4 busy off and
//       showUI() for the next hoof; later reports change nothing.
//   "QXGAMEJiuZhiErDuoView_over": busy off; step 5 once both ears are done; showUI().
//   "QXGAMEJiuZhiGuTouView_over": busy off, step 3, showUI().
//   "zayan": the eye blink.
//   anything else (the typewriter's "game_duihua_over" among them) is ignored.
// The Next button (top buttons) is shown by the scene switcher and leads to the map at any step.
#pragma once

#include <string>

#include "games/care/care_scene_view.h"

class QXGAMEJiuZhiToolView;

class QXGAMEJiuZhiView : public CareSceneView {
public:
    static constexpr const char* kBackground = "qx_csb/1_bj.csb";
    static constexpr const char* kLayout = "qx_csb/1.csb";
    static constexpr const char* kHoofOver = "QXGAMEJiuZhiMaTiView_over";
    static constexpr const char* kEarOver = "QXGAMEJiuZhiErDuoView_over";
    static constexpr const char* kBoneOver = "QXGAMEJiuZhiGuTouView_over";

    QXGAMEJiuZhiView() = default;

    void onRun() override;
    void callback(const std::string& event) override;
    using CareSceneView::callback;

    QXGAMEJiuZhiToolView* getToolView() const { return toolView_; }

protected:
    void onDialogClosed(int tag) override;

private:
    QXGAMEJiuZhiToolView* toolView_ = nullptr;  // a child of the view
};
