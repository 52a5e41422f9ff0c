/*
 * Stores one factory lambda per panel id, so registering builds no view; a view is created when
 * its lambda is run.
 */
#include "services/service_panels.h"

#include "services/tui_chu_view.h"
#include "services/yin_si_zheng_ce_kuang_view.h"
#include "shell/core/panel_registry.h"

void registerServicePanels() {
    PanelRegistry& panels = PanelRegistry::get();
    panels.add(Panel::Exit, [] { return BaseView::createView<TuiChuView>(); });
    panels.add(Panel::PolicyText,
               [] { return BaseView::createView<YinSiZhengCeKuangView>(); });
}
