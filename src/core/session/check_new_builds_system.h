#pragma once

#include "core/data/system_configuration_data.h"
#include "core/rest/request.h"
#include "engine/scene/component.h"

enum class BuildUpdateSystemState { Unknown = -1, WaitingResponse, GettingInfoError, GettingInfoSuccessed };

/// The server's configuration, fetched once a run.
class ICheckNewBuildsSystem {
 public:
  using Response = std::function<void(bool success, Ref<SystemConfigurationData> configuration)>;

  virtual ~ICheckNewBuildsSystem() = default;
  virtual BuildUpdateSystemState State() const = 0;
  /// Answers at once when it can, unless `owner` has gone. A later call replaces one that is still waiting.
  virtual void GetSystemConfigurationData(const QObject* owner, Response resp) = 0;
};

/// Asks for the configuration as soon as the services come up.
class CheckNewBuildsSystem : public Component, public ICheckNewBuildsSystem {
  Q_OBJECT
  FIELD(PathItemAsset*, getBuildVersionsRequest)

 public:
  BuildUpdateSystemState State() const override { return state; }
  void GetSystemConfigurationData(const QObject* owner, Response resp) override;

 private:
  void OnCreated() override { Run(Fetch()); }
  Task Fetch();
  void Answer();

  Event<bool, Ref<SystemConfigurationData>> waiting;
  BuildUpdateSystemState state = BuildUpdateSystemState::Unknown;
  Ref<SystemConfigurationData> systemConfData;
};
