// SaveFaceView's drawing operations for the parts of other characters' looks (see the header).
#include <string>

#include "engine/action/actions.h"
#include "engine/render/sprite.h"
#include "games/dressup/look_pictures.h"
#include "games/dressup/save_face_view.h"
#include "shell/core/data_manager.h"
#include "toolkit/par_manager.h"

namespace {

DataManager* data() {
    return DataManager::getInstance();
}
ParManager* particles() {
    return ParManager::getInstance();
}
// Chooses between two picture folders; a character number other than 1, 0 included, takes the
// second.
bool firstCharacter() {
    return data()->getSelectRenQXGAME() == 1;
}

// The pictures of a made-up face part of the character r: "uxw_nv_huazhuang/nv<r>/uxw_<word><n>".
std::string facePart(const char* word, const std::string& n) {
    // The number comes as text so that a caller can pass a word instead. Character 2 with
    // "saihong" and "3" gives "uxw_nv_huazhuang/nv2/uxw_saihong3.png".
    return "uxw_nv_huazhuang/nv" + std::to_string(data()->getSelectRenQXGAME()) + "/uxw_" + word + n + ".png";
}

// Both ends share x 340, so the float is vertical, 30 units high. The low end is also where "ren"
// comes to rest for wing number 0, so changing it affects both.
const eng::Vec2 kFloatLow{340, 900};
const eng::Vec2 kFloatHigh{340, 930};

}  // namespace

// Uses the same stored number and the same node as addZhuangBanErHuanQXGAME, only with other
// pictures, so the one called last decides what is seen.
void SaveFaceView::addHuaZhuangErHuanQXGAME(bool withParticle) {
    const int n = data()->getZhuangBanErHuanQXGAME();
    eng::Sprite* node = drawPart(
        "ren/erhuan",
        look::picture(firstCharacter() ? "ybq_5/st/gongzhu/ybq_erhuan" : "ybq_5/st/mingxing/ybq_erhuan", n));
    if (withParticle && node) particles()->addErHuanPar(node);
}

void SaveFaceView::addHuaZhuangXiangLianQXGAME(bool withParticle) {
    const int n = data()->getZhuangBanXiangLianQXGAME();
    eng::Sprite* node = drawPart(
        "ren/xianglian",
        look::picture(firstCharacter() ? "ybq_5/st/gongzhu/ybq_xianglian" : "ybq_5/st/mingxing/ybq_xianglian",
                      n));
    if (withParticle && node) particles()->addXiangLianPar(node, 1.f);
}

void SaveFaceView::addHuaZhuangSaiHongQXGAME(bool withParticle) {
    eng::Sprite* node = drawPart("ren/cs_node/nv/face/saihong",
                                 facePart("saihong", std::to_string(data()->getHuaZhuangSaiHongQXGAME())));
    if (withParticle && node) particles()->addYanJingPar(node);
}

void SaveFaceView::addHuaZhuangYanYingQXGAME(bool withParticle) {
    eng::Sprite* node = drawPart("ren/cs_node/nv/face/yanying",
                                 facePart("yanying", std::to_string(data()->getHuaZhuangYanYingQXGAME())));
    if (withParticle && node) particles()->addYanJingPar(node);
}

void SaveFaceView::addHuaZhuangJieMaoQXGAME(bool withParticle) {
    const int n = data()->getHuaZhuangJieMaoQXGAME();
    // Number 0 has a picture named with letters: for character 1 it is
    // "uxw_nv_huazhuang/nv1/uxw_jiemaomr.png".
    eng::Sprite* node =
        drawPart("ren/cs_node/nv/face/jiemao", facePart("jiemao", n == 0 ? "mr" : std::to_string(n)));
    if (withParticle && node) particles()->addYanJingPar(node);
}

void SaveFaceView::addHuaZhuangKouHongQXGAME(bool withParticle) {
    // From character 3 on the picture names use another word, while the node stays the same.
    const char* word = data()->getSelectRenQXGAME() >= 3 ? "zuiba" : "kouhong";
    eng::Sprite* node = drawPart("ren/cs_node/nv/face/kouhong",
                                 facePart(word, std::to_string(data()->getHuaZhuangKouHongQXGAME())));
    if (withParticle && node) particles()->addHuanZhuangParticle(node, false);
}

void SaveFaceView::addZhuangBanErHuanQXGAME(bool withParticle) {
    eng::Sprite* node =
        drawPart("ren/erhuan", look::picture("wkj_mao1/2/st/wkj_erhuan", data()->getZhuangBanErHuanQXGAME()));
    if (withParticle && node) particles()->addHuanZhuangParticle(node, false);
}

void SaveFaceView::drawGarmentPiece(const char* name, const std::string& front, const std::string& back,
                                    bool withParticle) {
    eng::Sprite* node = drawPart(std::string("ren/") + name, front);
    eng::Node* ren = getUINode() ? getUINode()->getChildByName("ren") : nullptr;
    const std::string backName = std::string(name) + "hou";
    // The back piece is optional, so it is looked up first; drawPart would log its absence. The
    // effect depends on the front node alone.
    if (ren && ren->getChildByName(backName)) drawPart("ren/" + backName, back);
    if (withParticle && node) particles()->addHuanZhuangParticle(node, true);
}

// Ends after one nested round. With top 3, body garment 2 and no bottom, the top's draw calls this
// with false: the body garment becomes 0, then the bottom becomes 1 and is drawn. That draw calls
// this with true, which finds no body garment and top 3 on, and returns.
void SaveFaceView::pairGarments(bool otherIsTop) {
    DataManager* d = data();
    if (d->getZhuangBanLianYiQXGAME() >= 1) {
        // Stored before the draw, because the draw reads its number from DataManager.
        d->setZhuangBanLianYiQXGAME(0);
        addZhuangBanLianYiQXGAME(false);
    }
    const int other = otherIsTop ? d->getZhuangBanShangYiQXGAME() : d->getZhuangBanXiaYiQXGAME();
    // This test ends the mutual calls between the two garment draws; a piece that is already on
    // keeps its number.
    if (other >= 1) return;
    if (otherIsTop) {
        d->setZhuangBanShangYiQXGAME(1);
        addZhuangBanShangYiQXGAME(false);
    } else {
        d->setZhuangBanXiaYiQXGAME(1);
        addZhuangBanXiaYiQXGAME(false);
    }
}

void SaveFaceView::addZhuangBanShangYiQXGAME(bool withParticle) {
    const int n = data()->getZhuangBanShangYiQXGAME();
    const std::string folder = firstCharacter() ? "ybq_6/gongzhu/" : "ybq_6/mingxing/";
    drawGarmentPiece("shangyi", look::picture(folder + "ybq_shangyi", n),
                     look::picture(folder + "oqvy_shangyi", n), withParticle);
    // Taking the top off (0) leaves the bottom and the body garment as they are.
    if (n >= 1) pairGarments(false);
}

void SaveFaceView::addZhuangBanXiaYiQXGAME(bool withParticle) {
    const int n = data()->getZhuangBanXiaYiQXGAME();
    const std::string folder = firstCharacter() ? "ybq_6/gongzhu/" : "ybq_6/mingxing/";
    drawGarmentPiece("xiayi", look::picture(folder + "ybq_xiayi", n), look::picture(folder + "ybq_xiayih", n),
                     withParticle);
    if (n >= 1) pairGarments(true);
}

void SaveFaceView::addZhuangBanXieQXGAME(bool withParticle) {
    const int n = data()->getZhuangBanXieQXGAME();
    const std::string folder = firstCharacter() ? "wkj_gou1/2/st/" : "wkj_mao1/2/st/";
    const std::string front = n < 1 ? folder + "wkj_xiemr.png" : look::picture(folder + "wkj_xie", n);
    eng::Sprite* node = drawPart("ren/xie", front);
    eng::Node* ren = getUINode() ? getUINode()->getChildByName("ren") : nullptr;
    if (ren && ren->getChildByName("xiehou"))
        drawPart("ren/xiehou", look::picture("ybq_6/nv/oqvy_xiezih", n));
    if (withParticle && node) particles()->addHuanZhuangParticle(node, false);
}

void SaveFaceView::addZhuangBanChiBangQXGAME(bool withParticle) {
    const int n = data()->getZhuangBanChiBangQXGAME();
    eng::Sprite* wing = drawPart("ren/chibang", look::picture("oqvy_3/nv/oqvy_chibang", n));
    if (!wing) return;
    // Removes the particles of an earlier draw, which would otherwise pile up by three with each
    // call.
    wing->removeAllChildren(true);
    eng::Node* ren = wing->getParent();
    // Stops everything running on "ren", not just the float, so that an old move cannot compete
    // with the one started below.
    ren->stopAllActions();
    wing->stopAllActions();  // a new flap replaces the old one
    if (n != 0) {
        // MoveTo heads for fixed points: wherever "ren" stood, the first second brings it to the
        // low end, and from then on it rises and sinks, 2 s a round.
        ren->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::MoveTo::create(1.f, kFloatLow), eng::MoveTo::create(1.f, kFloatHigh))));
        // ScaleTo is given both axes here, so the current y scale is passed along to keep the
        // height while the x scale swings between 0.5 and 1.
        const float sy = wing->getScaleY();
        wing->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleTo::create(1.f, 0.5f, sy), eng::ScaleTo::create(1.f, 1.f, sy))));
        for (const char* file : {"Brackenmere/particle_cb1.plist", "Brackenmere/particle_cb2.plist",
                                 "Brackenmere/particle_cb3.plist"})
            particles()->addNodeParticle(file, wing, 0.5f, 0.5f);
    } else {
        // A flap stopped midway can leave the x scale between 0.5 and 1, so it is reset here.
        wing->setScale(1.f);
        ren->runAction(eng::MoveTo::create(0.25f, kFloatLow));
    }
    if (withParticle) particles()->addHuanZhuangParticle(wing, true);
}
