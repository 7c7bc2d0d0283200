#pragma once

#include "engine/scene/component.h"

/// Asks for the contacts permission if it is missing, and gives the user's answer.
Async<bool> AskForContacts();

/// A diagnostic that no screen holds: as it starts, it reads the contacts and logs how many there are.
class TestContacts : public Component {
  Q_OBJECT

  void OnStarted() override { Run(CountContacts()); }
  Task CountContacts();
};
