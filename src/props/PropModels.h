// The authored models of the props ("PropItem/Item…"), the cooldown ring ("item/Fill"), the
// balloon ("item/Balloon") and the prop and merge effects ("FX/PortalFX", "FX/fx_Item",
// "FX/fx_Merge"), registered as template factories.
#pragma once

void RegisterPropModels();
