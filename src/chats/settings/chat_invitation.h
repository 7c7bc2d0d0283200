#pragma once

#include "core/data/conversation_data.h"

/// The link by which others join a chat. Only its creator is given the password that it carries.
QString ChatInvitationLink(const ConversationData& chat);
