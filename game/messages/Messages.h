#pragma once

// The whole message catalogue.
#include "game/messages/ApplicationMessages.h"
#include "game/messages/BoosterMessages.h"
#include "game/messages/PlayAudioClipMessage.h"
#include "game/messages/PlayMessages.h"
#include "game/messages/Records.h"
#include "game/messages/StoreMessages.h"
#include "game/messages/TutorialMessages.h"
#include "game/messages/UserChoose.h"
#include "game/messages/WindowMessages.h"
