#pragma once

#include <QMap>
#include <QString>
#include <optional>

#include "platform/geo_point.h"

/// The addresses and identifiers from which shared links are built. No address ends in a slash.
struct LinkSettings {
  QString baseLink;
  QString dynamicLinkURIPrefix;
  QString offlineLink;
  QString androidBundleID;
  QString iosBundleID;
  QString appStoreID;
};

/// Where the app's page on a social network opens: in the network's own app, or else in the browser.
struct SocialPage {
  QString app;
  QString web;
};

/// How this installation is set up: content/settings.json, then the user's settings file, then the command line.
struct Settings {
  /// https, or http on loopback; without a trailing slash.
  QString serverUrl;
  QString clientId;
  QString clientSecret;
  QString appVersion;
  QString dataDir;
  QString cacheDir;
  /// Stands in for the device's position.
  std::optional<GeoPoint> location;
  /// The link that the app was started with, if any.
  QString launchLink;
  LinkSettings links;
  /// Tile addresses by map type id ("osm.mapnik"), with {zoom}, {x} and {y} to fill in.
  QMap<QString, QString> tileProviders;
  /// A vCard file that serves as the address book; "contacts.vcf" in the data folder unless set.
  QString contactsFile;
  /// The web map that shows a position, without a path.
  QString externalMapSite;
  QString googleWebClientId;
  QString pushServiceAppId;
  /// The wall whose newest post heads the highlights.
  QString officialWallId;
  /// By network: "facebook", "twitter" and "instagram".
  QMap<QString, SocialPage> socialPages;

  /// What requests carry as their "User-Agent".
  QString UserAgent() const { return QString("Tirvo/%1 (+%2)").arg(appVersion, links.baseLink); }
};
