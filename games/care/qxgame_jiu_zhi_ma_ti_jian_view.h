// QXGAMEJiuZhiMaTiJianView: the pop-up of the second, third and fourth hoof
// (QXGAMEJiuZhiMaTiBaseView with kFurtherHoofRules): one stone (setInitJian), one blood spot, no
// dirt layer (hidden at onRun, so the scraper is never brought in: the cotton hands over to the
// sprayer), wrench hints only on visible stones, the sandpaper's "Brackenmere/wugou.plist" at the
// copy's screen point on EffectLayer (1 s), and the rust's done sparkle at once, before the rust
// hides. Opened by the treatment tool bar for hooves 2 to 4, which calls setInitJian(hooves
// treated so far) after opening it. Reports its twin's event "QXGAMEJiuZhiMaTiView_over".
#pragma once

#include "games/care/qxgame_jiu_zhi_ma_ti_base_view.h"

class QXGAMEJiuZhiMaTiJianView : public QXGAMEJiuZhiMaTiBaseView {
public:
    static constexpr MATI_RULES kFurtherHoofRules{
        /*keepDirt=*/false,
        /*wrenchHintsVisibleOnly=*/true,
        /*stonesToFinish=*/1,
        /*spotsToFinish=*/1,
        /*afterCotton=*/"penqi",
        /*rustParticle=*/"Brackenmere/wugou.plist",
        /*rustParticleInCopy=*/false,
        /*rustSparkleFirst=*/true,
    };

    QXGAMEJiuZhiMaTiJianView() : QXGAMEJiuZhiMaTiBaseView(kFurtherHoofRules) {}

    // Chooses this hoof's stone among the children of "root"/"shitou": n = 1 hides "shitou2" and
    // "shitou3", n = 2 hides "shitou1" and "shitou3", n = 3 hides "shitou1" and "shitou2"; any
    // other value hides nothing (the wrench's turn still ends after one stone).
    void setInitJian(int n);
};
