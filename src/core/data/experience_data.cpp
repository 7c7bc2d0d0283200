/*
 * Gives experiences a readable text and a hash that agrees with their `==`.
 */
#include "core/data/experience_data.h"

#include <QHashFunctions>
#include <QStringList>

#include "engine/json/json.h"

QString ExperienceData::ToString() const {
  // The round trip through JSON yields names and values to loop over, so no member is named here.
  const auto fields = Json::Read<JsonValue>(Json::Write(*this, JsonWriter::General).toUtf8());
  QStringList members;
  for (const auto& [name, value] : fields->Members()) members += name + " = " + Json::Write(value);
  return "ExperienceData { " + members.join(", ") + " }";
}

size_t qHash(const ExperienceData& experience, size_t seed) {
  return qHashMulti(seed, experience.id, experience.ParentId, experience.CommunityId, experience.ExperienceDateTime);
}
