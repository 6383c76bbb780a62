// Registers the advert components with the template library, so window templates can carry
// them: {"type": "ADBtnIconProxy"} on a button with the children "TicketIcon" and
// "NormalADIcon". Called once at start-up.
#pragma once

void RegisterMonetizationComponents();
