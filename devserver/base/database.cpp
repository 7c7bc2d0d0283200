/*
 * Wraps one SQLite connection. Apart from RunScript, statements go through Execute, which takes a
 * prepared statement from the cache, binds the values, steps through the result and hands each row
 * to a callback; the query methods differ in what they collect there. A failing statement ends in
 * Fail as a std::runtime_error, which Transaction lets through after undoing the work. The
 * connection is opened without SQLite's mutex and the cache has no lock, so two threads must not
 * use one Database at once.
 */
#include "base/database.h"

#include <sqlite3.h>

#include "base/text.h"

namespace {

void Bind(sqlite3_stmt* statement, int index, const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr: sqlite3_bind_null(statement, index); return;
    // SQLite has no boolean type: true is stored as 1, which Row::Flag reads back as not 0.
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: sqlite3_bind_int64(statement, index, value.toLongLong()); return;
    case QMetaType::Double:
    case QMetaType::Float: sqlite3_bind_double(statement, index, value.toDouble()); return;
    case QMetaType::QByteArray: {
      const QByteArray bytes = value.toByteArray();
      // SQLITE_TRANSIENT makes SQLite take its own copy; `bytes` is gone before the statement is
      // stepped.
      sqlite3_bind_blob64(statement, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
      return;
    }
    default: {
      // A null string is bound as an empty text; only an empty QVariant means NULL.
      const QByteArray text = value.toString().toUtf8();
      sqlite3_bind_text64(statement, index, text.constData(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
  }
}

QVariant Column(sqlite3_stmt* statement, int index) {
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER: return qint64(sqlite3_column_int64(statement, index));
    case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
    case SQLITE_TEXT: {
      const QByteArrayView text(sqlite3_column_text(statement, index), sqlite3_column_bytes(statement, index));
      // Bytes that are not valid UTF-8 fall back to the lenient decoder, which puts in replacement
      // characters, so such a row can still be read.
      return DecodeUtf8(text).value_or(QString::fromUtf8(text));
    }
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
      return QByteArray(bytes, sqlite3_column_bytes(statement, index));
    }
    default: return {};
  }
}

}  // namespace

Row Row::OrThrow(const ApiError& error) const {
  if (!*this) throw error;
  return *this;
}

QVariant Row::Value(const char* column) const {
  // A Row that stands for no result has no `names` and throws here as well, so test it or call
  // OrThrow before reading a column.
  const qsizetype index = names ? names->indexOf(column) : -1;
  if (index < 0) throw std::logic_error(std::string("No column ") + column);
  return values[index];
}

Filter Filter::Inside(const GeoBox& box) {
  return {"latitude BETWEEN ? AND ? AND longitude BETWEEN ? AND ?", {box.south, box.north, box.west, box.east}};
}

// The brackets keep an OR within its own side: "a = ? OR b = ?" and "c = ?" give "(a = ? OR b = ?)
// AND (c = ?)". The values are joined in the same order as the placeholders. Both sides need a
// condition, as an empty one would leave "()".
Filter Filter::operator&(const Filter& other) const {
  return {"(" + sql + ") AND (" + other.sql + ")", values + other.values};
}

Database::Database(const QString& path) {
  const int opened = sqlite3_open_v2(path.toUtf8().constData(), &connection,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  // SQLite can hand out a connection even when opening fails. It holds the message, so that is
  // copied first, and it must be closed here because a constructor that throws gets no destructor
  // call.
  if (opened != SQLITE_OK) {
    const QString error = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(opened);
    sqlite3_close(connection);
    throw std::runtime_error((error + ": " + path).toStdString());
  }
  sqlite3_busy_timeout(connection, 5000);
  // SQLite sets this per connection and ignores it inside a transaction, so it is done before any
  // work starts.
  Run("PRAGMA foreign_keys = ON");
  // Safe against a crash of the server; sample data need not survive a power cut.
  Run("PRAGMA synchronous = OFF");
}

Database::~Database() {
  // Statements go first, since sqlite3_close refuses to close a connection that still has some.
  for (const auto& [sql, statement] : statements) sqlite3_finalize(statement);
  sqlite3_close(connection);
}

// Savepoints nest where BEGIN does not. The shared name is no problem, as SQLite takes the most
// recent savepoint of that name; releasing the outermost one commits.
void Database::Transaction(const std::function<void()>& work) {
  Run("SAVEPOINT work");
  try {
    work();
    Run("RELEASE work");
  } catch (...) {
    // ROLLBACK TO undoes the changes but leaves the savepoint open, so it still has to be
    // released.
    Run("ROLLBACK TO work");
    Run("RELEASE work");
    throw;
  }
}

void Database::RunScript(const QString& script) {
  // The cut falls at every semicolon that ends a line, so a statement with such a line inside it,
  // like a trigger's body, would be torn apart.
  for (const QString& statement : script.split(";\n", Qt::SkipEmptyParts)) {
    if (sqlite3_exec(connection, statement.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
      Fail(statement);
  }
}

bool Database::Run(const QString& sql, const QVariantList& values) {
  Execute(sql, values);
  // SQLite keeps this count from the last INSERT, UPDATE or DELETE, so the result has a meaning
  // only after one of these. An UPDATE counts the rows it matched, even if their values stay the
  // same.
  return sqlite3_changes(connection) > 0;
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
  // The id is added last to match the final placeholder. An unknown id changes nothing and raises
  // no error.
  Run(QString("UPDATE %1 SET %2 WHERE id = ?").arg(table, assignments.join(", ")), values << id);
}

QList<Row> Database::All(const QString& sql, const QVariantList& values) {
  QList<Row> rows;
  std::shared_ptr<QList<QByteArray>> names;
  Execute(sql, values, [&](sqlite3_stmt* statement) {
    const int count = sqlite3_column_count(statement);
    // The names are read once, at the first row, and shared by all rows of the result.
    if (!names) {
      names = std::make_shared<QList<QByteArray>>();
      for (int index = 0; index < count; ++index) names->append(sqlite3_column_name(statement, index));
    }
    QVariantList row;
    for (int index = 0; index < count; ++index) row.append(Column(statement, index));
    rows.append(Row(names, row));
  });
  return rows;
}

// The limit is appended to the text, so `sql` must not end in a LIMIT or a semicolon of its own.
// Without a row, value(0) gives an empty Row, which tests as false.
Row Database::One(const QString& sql, const QVariantList& values) { return All(sql + " LIMIT 1", values).value(0); }

QStringList Database::Texts(const QString& sql, const QVariantList& values) {
  QStringList texts;
  Execute(sql, values, [&](sqlite3_stmt* statement) { texts.append(Column(statement, 0).toString()); });
  return texts;
}

// Goes through text, so NULL gives 0, and so does a fraction such as 2.5.
qint64 Database::Number(const QString& sql, const QVariantList& values) {
  return Texts(sql, values).value(0).toLongLong();
}

void Database::Execute(const QString& sql, const QVariantList& values, const std::function<void(sqlite3_stmt*)>& each) {
  sqlite3_stmt* statement = Prepared(sql);
  // Runs also when binding or `each` throws, so the cached statement never goes back half used.
  // `each` must not run the same SQL, as it would get this very statement.
  const auto ready = qScopeGuard([statement] {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  });
  // SQLite would silently read a placeholder without a value as NULL.
  if (values.size() != sqlite3_bind_parameter_count(statement))
    throw std::logic_error("Wrong count of values: " + sql.toStdString());
  for (int index = 0; index < values.size(); ++index) Bind(statement, index + 1, values[index]);
  for (;;) {
    const int step = sqlite3_step(statement);
    if (step == SQLITE_DONE) return;
    if (step != SQLITE_ROW) Fail(sql);
    if (each) each(statement);
  }
}

// Entries stay until the Database is destroyed, so each distinct text costs one statement for
// good; varying values belong in placeholders.
sqlite3_stmt* Database::Prepared(const QString& sql) {
  auto found = statements.find(sql);
  if (found != statements.end()) return found->second;
  sqlite3_stmt* statement = nullptr;
  const QByteArray text = sql.toUtf8();
  if (sqlite3_prepare_v3(connection, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                         nullptr) != SQLITE_OK)
    Fail(sql);
  return statements.emplace(sql, statement).first->second;
}

void Database::Fail(const QString& subject) const {
  throw std::runtime_error((QString::fromUtf8(sqlite3_errmsg(connection)) + ": " + subject).toStdString());
}
