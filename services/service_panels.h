// The services' panels in the core's PanelRegistry: the exit dialog (TuiChuView) and the
// privacy-policy text (YinSiZhengCeKuangView). The application object calls this at every
// launch.
#pragma once

void registerServicePanels();
