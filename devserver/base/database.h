#pragma once

#include <QVariant>
#include <functional>
#include <map>
#include <memory>

#include "base/errors.h"
#include "base/geo.h"

/// One row of a result, or none. Asking for a column that it lacks is a programming error.
class Row {
 public:
  Row() = default;
  Row(std::shared_ptr<const QList<QByteArray>> names, QVariantList values)
      : names(std::move(names)), values(std::move(values)) {}

  explicit operator bool() const { return names != nullptr; }
  Row OrThrow(const ApiError& error) const;

  QVariant Value(const char* column) const;
  bool Has(const char* column) const { return !Value(column).isNull(); }
  QString Text(const char* column) const { return Value(column).toString(); }
  qint64 Int(const char* column) const { return Value(column).toLongLong(); }
  bool Flag(const char* column) const { return Int(column) != 0; }
  double Real(const char* column) const { return Value(column).toDouble(); }
  QString Id() const { return Text("id"); }
  GeoPoint Position() const { return {Real("latitude"), Real("longitude")}; }

 private:
  std::shared_ptr<const QList<QByteArray>> names;
  QVariantList values;
};

/// A condition of a WHERE clause with the values of its placeholders.
struct Filter {
  QString sql;
  QVariantList values;

  /// The rows whose latitude and longitude lie in the box.
  static Filter Inside(const GeoBox& box);
  Filter operator&(const Filter& other) const;
};

struct sqlite3;
struct sqlite3_stmt;

/// An SQLite file. Statements are the program's own text; input reaches them only as bound values.
/// Texts travel as UTF-8 both ways: SQLite's UTF-16 interface would take a leading U+FEFF or U+FFFE for a byte order
/// mark, turn noncharacters into U+FFFD and pair a lone surrogate with the unit after it.
class Database {
 public:
  using Columns = QList<std::pair<const char*, QVariant>>;

  explicit Database(const QString& path);
  ~Database();
  Q_DISABLE_COPY_MOVE(Database)

  /// Undoes the changes of `work` if it throws. Transactions may nest.
  void Transaction(const std::function<void()>& work);
  /// Runs statements that each end a line with a semicolon.
  void RunScript(const QString& script);

  /// Returns whether any row changed.
  bool Run(const QString& sql, const QVariantList& values = {});
  void Insert(const char* table, const Columns& columns);
  void Update(const char* table, const QString& id, const Columns& columns);

  QList<Row> All(const QString& sql, const QVariantList& values = {});
  Row One(const QString& sql, const QVariantList& values = {});
  bool Any(const QString& sql, const QVariantList& values = {}) { return bool(One(sql, values)); }
  /// The first column of every row.
  QStringList Texts(const QString& sql, const QVariantList& values = {});
  /// The first column of the first row, or 0.
  qint64 Number(const QString& sql, const QVariantList& values = {});

 private:
  /// Calls `each` with every row; the statement is ready for its next use afterwards.
  void Execute(const QString& sql, const QVariantList& values, const std::function<void(sqlite3_stmt*)>& each = {});
  sqlite3_stmt* Prepared(const QString& sql);
  [[noreturn]] void Fail(const QString& subject) const;

  sqlite3* connection = nullptr;
  std::map<QString, sqlite3_stmt*> statements;
};
