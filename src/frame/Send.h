// The game bus: gameplay events (purchases, merges, props, areas, worlds).
//   Send::RegisterMsg(kind, callback); Send::UnregisterMsg(kind, callback);
//   Send::SendMsg(kind, MsgArgs{...}); Send::SendMsg(kind);   // no arguments
#pragma once

#include "frame/BaseSend.h"
#include "frame/SendType.h"

class Send final : public BaseSend<SendType, Send> {};
