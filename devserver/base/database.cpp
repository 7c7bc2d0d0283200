#include "base/database.h"

#include <QSqlDatabase>
#include <QSqlError>

#include "base/secrets.h"

namespace {

[[noreturn]] void Fail(const QSqlError& error, const QString& subject) {
  throw std::runtime_error((error.text() + ": " + subject).toStdString());
}

/// Qt would bind a null string as NULL; here only an empty QVariant means that.
QVariant Bindable(const QVariant& value) {
  return value.typeId() == QMetaType::QString && value.toString().isNull() ? QString("") : value;
}

}  // namespace

Row Row::OrThrow(const ApiError& error) const {
  if (!*this) throw error;
  return *this;
}

QVariant Row::Value(const char* column) const {
  const int index = record.indexOf(column);
  if (index < 0) throw std::logic_error(std::string("No column ") + column);
  return record.value(index);
}

Filter Filter::Inside(const GeoBox& box) {
  return {"latitude BETWEEN ? AND ? AND longitude BETWEEN ? AND ?", {box.south, box.north, box.west, box.east}};
}

Filter Filter::operator&(const Filter& other) const {
  return {"(" + sql + ") AND (" + other.sql + ")", values + other.values};
}

Database::Database(const QString& path) : connection(NewId()) {
  QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection);
  database.setDatabaseName(path);
  if (!database.open()) Fail(database.lastError(), path);
  Run("PRAGMA foreign_keys = ON");
  // Safe against a crash of the server; sample data need not survive a power cut.
  Run("PRAGMA synchronous = OFF");
}

Database::~Database() {
  statements.clear();
  QSqlDatabase::removeDatabase(connection);
}

void Database::Transaction(const std::function<void()>& work) {
  Run("SAVEPOINT work");
  try {
    work();
    Run("RELEASE work");
  } catch (...) {
    Run("ROLLBACK TO work");
    Run("RELEASE work");
    throw;
  }
}

void Database::RunScript(const QString& script) {
  for (const QString& statement : script.split(";\n", Qt::SkipEmptyParts)) {
    QSqlQuery query(QSqlDatabase::database(connection));
    if (!query.exec(statement)) Fail(query.lastError(), statement);
  }
}

bool Database::Run(const QString& sql, const QVariantList& values) {
  QSqlQuery& query = Execute(sql, values);
  const bool changed = query.numRowsAffected() > 0;
  query.finish();
  return changed;
}

void Database::Insert(const char* table, const Columns& columns) {
  QStringList names;
  QVariantList values;
  for (const auto& [name, value] : columns) {
    names.append(name);
    values.append(value);
  }
  const QString marks = QStringList(names.size(), "?").join(", ");
  Run(QString("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks), values);
}

void Database::Update(const char* table, const QString& id, const Columns& columns) {
  QStringList assignments;
  QVariantList values;
  for (const auto& [name, value] : columns) {
    assignments.append(QString(name) + " = ?");
    values.append(value);
  }
  Run(QString("UPDATE %1 SET %2 WHERE id = ?").arg(table, assignments.join(", ")), values << id);
}

QList<Row> Database::All(const QString& sql, const QVariantList& values) {
  QSqlQuery& query = Execute(sql, values);
  QList<Row> rows;
  while (query.next()) rows.append(Row(query.record()));
  query.finish();
  return rows;
}

Row Database::One(const QString& sql, const QVariantList& values) { return All(sql + " LIMIT 1", values).value(0); }

QStringList Database::Texts(const QString& sql, const QVariantList& values) {
  QSqlQuery& query = Execute(sql, values);
  QStringList texts;
  while (query.next()) texts.append(query.value(0).toString());
  query.finish();
  return texts;
}

qint64 Database::Number(const QString& sql, const QVariantList& values) {
  return Texts(sql, values).value(0).toLongLong();
}

QSqlQuery& Database::Execute(const QString& sql, const QVariantList& values) {
  auto statement = statements.find(sql);
  if (statement == statements.end()) {
    QSqlQuery prepared(QSqlDatabase::database(connection));
    prepared.setForwardOnly(true);
    if (!prepared.prepare(sql)) Fail(prepared.lastError(), sql);
    statement = statements.emplace(sql, std::move(prepared)).first;
  }
  QSqlQuery& query = statement->second;
  for (int index = 0; index < values.size(); ++index) query.bindValue(index, Bindable(values[index]));
  if (!query.exec()) Fail(query.lastError(), sql);
  return query;
}
