#pragma once

#include <QStringList>

#include "api/world.h"

class Database;
struct Settings;

/// The invented town of Port Alder: its map, kept below `dataDir`, and its people, places and posts.
World SampleTown(const QString& dataDir);

/// The address of a spot as the map shows it.
Place DescribeSpot(GeoPoint position);

QString SampleEmail(const QString& handle);

/// The id of a sample place's wall, which is the same in every data folder.
QString SampleWallId(const QString& placeName);

/// Lines that tell a newcomer whom to sign in as and give links to try: the live broadcast's wall and a post.
QStringList SampleTownWelcome(Database& db, const Settings& settings);
