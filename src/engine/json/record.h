#pragma once

/// The two ways in which records are written.
enum class JsonWriter {
  /// Never writes null: an absent text is "", an absent record its defaults. Leaves out dates and maps.
  Engine,
  /// Writes every field, and null for what is absent.
  General,
};

/// The field table of a plain struct: its JSON keys, in the order in which they are written.
///
///     struct TagData {
///       QString text;
///       QString color;
///       RECORD(TagData, text, color)
///     };
///
/// A field is a bool, int, qint64, double, enumeration, QString, QDateTime, QUuid, QMap<QString, QString>, JsonValue or
/// record, or a Ref, List or std::optional of one. The table is a template, so only code that reads or writes pays for
/// it.
#define RECORD(Name, ...)                      \
  using RecordType = Name;                     \
  template <class Table>                       \
  void DescribeFields(Table& fieldTable) {     \
    fieldTable.Add(#__VA_ARGS__, __VA_ARGS__); \
  }

/// The same for a record that derives from another; the base's fields come first.
#define DERIVED_RECORD(Name, Base, ...)        \
  using RecordType = Name;                     \
  template <class Table>                       \
  void DescribeFields(Table& fieldTable) {     \
    Base::DescribeFields(fieldTable);          \
    fieldTable.Add(#__VA_ARGS__, __VA_ARGS__); \
  }

/// Marks a record that goes out through the general writer; the others use the engine writer.
#define WRITTEN_WITH_NULLS static constexpr JsonWriter WRITER = JsonWriter::General;

/// Marks a record that the engine writer leaves out where it is a field of another.
#define NOT_SERIALISABLE static constexpr bool SERIALISABLE = false;

template <class T>
concept JsonRecord = requires { typename T::RecordType; };
