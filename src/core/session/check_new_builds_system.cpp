#include "core/session/check_new_builds_system.h"

using enum BuildUpdateSystemState;

void CheckNewBuildsSystem::GetSystemConfigurationData(const QObject* owner, Response resp) {
  if (!resp) return;
  waiting.Clear();
  waiting.Once(owner, std::move(resp));
  if (state == GettingInfoError || state == GettingInfoSuccessed) Answer();
}

Task CheckNewBuildsSystem::Fetch() {
  state = WaitingResponse;
  const auto reply = co_await Get(getBuildVersionsRequest).Public().As<SystemConfigurationData>();
  systemConfData = reply.ValueOr();
  state = reply ? GettingInfoSuccessed : GettingInfoError;
  Answer();
}

void CheckNewBuildsSystem::Answer() { waiting.Raise(state == GettingInfoSuccessed, systemConfData); }

QML_TYPE(CheckNewBuildsSystem)
#include "moc_check_new_builds_system.cpp"
