// The system bus: framework events (saving, money, time, loading, boost).
//   SystemSend::RegisterMsg(kind, callback); SystemSend::UnregisterMsg(kind, callback);
//   SystemSend::SendMsg(kind, MsgArgs{...}); SystemSend::SendMsg(kind);   // no arguments
#pragma once

#include "frame/BaseSend.h"
#include "frame/SystemSendType.h"

class SystemSend final : public BaseSend<SystemSendType, SystemSend> {};
