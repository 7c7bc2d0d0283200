#include "base/text.h"

#include <QStringDecoder>

#include "base/errors.h"

std::optional<QString> DecodeUtf8(QByteArrayView bytes) {
  // A decoder that keeps its state would hold a sequence cut off at the end back for the next call, silently.
  QStringDecoder decoder(QStringConverter::Utf8,
                         QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
  QString text = decoder.decode(bytes);
  if (decoder.hasError()) return {};
  return text;
}

const QString& Checked(const QString& text, const QString& field, qsizetype limit) {
  // Names come from the program, never from the request, so the message echoes no input.
  if (!QStringView(text).isValidUtf16())
    throw BadRequest(("The field " + field + " is not valid Unicode").toStdString());
  if (text.size() > limit) throw BadRequest(("The field " + field + " is too long").toStdString());
  return text;
}
