// QXGAMEJiuZhiMaTiView: the first hoof's pop-up (QXGAMEJiuZhiMaTiBaseView with kFirstHoofRules):
// three stones, three blood spots, the dirt layer with the scraper's turn, the sandpaper's
// "Brackenmere/mosha.plist" inside the dragged copy (z -1, scale 0.5, 1 s), and the rust's done
// sparkle one frame after the rust has hidden. Opened by the treatment tool bar when no hoof has
// been treated yet; reports "QXGAMEJiuZhiMaTiView_over".
#pragma once

#include "games/care/qxgame_jiu_zhi_ma_ti_base_view.h"

class QXGAMEJiuZhiMaTiView : public QXGAMEJiuZhiMaTiBaseView {
public:
    static constexpr MATI_RULES kFirstHoofRules{
        /*keepDirt=*/true,
        /*wrenchHintsVisibleOnly=*/false,
        /*stonesToFinish=*/3,
        /*spotsToFinish=*/3,
        /*afterCotton=*/"guadao",
        /*rustParticle=*/"Brackenmere/mosha.plist",
        /*rustParticleInCopy=*/true,
        /*rustSparkleFirst=*/false,
    };

    QXGAMEJiuZhiMaTiView() : QXGAMEJiuZhiMaTiBaseView(kFirstHoofRules) {}
};
