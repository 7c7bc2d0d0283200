#pragma once

#include <QObject>

#include "platform/link_service.h"

/// Delivers the link that was given on the command line.
class ArgumentLinks : public QObject, public ILinkService {
 public:
  explicit ArgumentLinks(QString launchLink) : launchLink(std::move(launchLink)) {}

  Promise<bool, QString> CheckAvailable() override;
  void Start() override;

  /// Delivers a link in its long or its plain form, as soon as the service has been started.
  void Open(const QString& link);

 private:
  QString launchLink;
  bool started = false;
};
