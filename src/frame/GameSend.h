// A third bus with the same operations; no kind is defined for it yet.
//   GameSend::RegisterMsg(kind, callback); GameSend::UnregisterMsg(kind, callback);
//   GameSend::SendMsg(kind, MsgArgs{...}); GameSend::SendMsg(kind);   // no arguments
#pragma once

#include "frame/BaseSend.h"
#include "frame/GameSendType.h"

class GameSend final : public BaseSend<GameSendType, GameSend> {};
