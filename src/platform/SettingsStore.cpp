#include "platform/SettingsStore.h"

using namespace Qt::StringLiterals;

namespace {

/// The store holds a few flags and the notes of records that were not sent.
constexpr qint64 largestFile = 1 << 20;

constexpr auto section = "[General]";
constexpr auto invalid = "@Invalid()";

/// The value of a digit of the base, or -1.
int digit(char c, int base)
{
    const int value = c >= '0' && c <= '9' ? c - '0'
        : c >= 'a' && c <= 'f'             ? c - 'a' + 10
        : c >= 'A' && c <= 'F'             ? c - 'A' + 10
                                           : -1;
    return value < base ? value : -1;
}

/// The escapes of one character that QSettings reads.
char escaped(char c)
{
    switch (c) {
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'v':
        return '\v';
    case '"':
    case '?':
    case '\'':
    case '\\':
        return c;
    default:
        return 0;
    }
}

/// A value as QSettings reads it: texts in quotes or bare, with escapes, a list where a comma stands outside
/// the quotes. Spaces around a bare text do not count.
QVariant parseValue(QByteArrayView raw)
{
    QStringList parts;
    QString text;
    bool inQuotes = false;
    bool quoted = false;
    qsizetype kept = 0; // So much of the text stays when trailing spaces are cut.
    qsizetype i = 0;
    const auto skipSpaces = [&] {
        while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t'))
            ++i;
        kept = text.size();
    };
    const auto endText = [&] {
        if (!quoted) {
            while (text.size() > kept && (text.endsWith(u' ') || text.endsWith(u'\t')))
                text.chop(1);
        }
        parts << std::exchange(text, {});
        quoted = false;
    };
    // QSettings reads the digits of a numeric escape for as long as they come.
    const auto number = [&](int base) {
        char16_t value = 0;
        for (int next; i < raw.size() && (next = digit(raw[i], base)) >= 0; ++i)
            value = char16_t(value * base + next);
        text += QChar(value);
    };

    skipSpaces();
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == '\\') {
            if (++i == raw.size())
                break;
            const char code = raw[i++];
            if (const char plain = escaped(code)) {
                text += QLatin1Char(plain);
            } else if (code == 'x') {
                number(16);
            } else if (digit(code, 8) >= 0) {
                --i;
                number(8);
            }
            kept = text.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipSpaces();
        } else if (c == ',' && !inQuotes) {
            ++i;
            endText();
            skipSpaces();
        } else {
            qsizetype end = i + 1;
            while (end < raw.size() && raw[end] != '\\' && raw[end] != '"' && raw[end] != ',')
                ++end;
            text += QString::fromUtf8(raw.sliced(i, end - i));
            i = end;
        }
    }
    const bool isList = !parts.isEmpty();
    endText();

    // A text that begins with "@" has its type before it, or the "@" doubled.
    for (QString &part : parts) {
        if (part.startsWith("@String("_L1) && part.endsWith(u')'))
            part = part.sliced(8).chopped(1);
        else if (part.startsWith("@@"_L1))
            part.remove(0, 1);
        else if (part == QLatin1StringView(invalid) && !isList)
            return {};
    }
    if (isList)
        return parts;
    return parts.first();
}

const char *namedEscape(char16_t c)
{
    switch (c) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        return nullptr;
    }
}

/// A text as QSettings writes it, but always in quotes. A character that would end the text or the line, a
/// control character and the escape itself are escaped; the others stand as they are, in UTF-8.
void appendText(QString text, QByteArray &out)
{
    if (text.startsWith(u'@'))
        text.prepend(u'@');
    out += '"';
    qsizetype plain = 0;      // Where the characters that stand as they are began.
    bool afterNumber = false; // A digit after a numeric escape would be read as a part of it.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const char *named = namedEscape(c);
        const bool isNumbered =
            !named && (c < 0x20 || c == 0x7F || (afterNumber && c < 0x80 && digit(char(c), 16) >= 0));
        afterNumber = isNumbered;
        if (!named && !isNumbered)
            continue;
        out += QStringView(text).sliced(plain, i - plain).toUtf8();
        out += named ? QByteArray(named) : "\\x" + QByteArray::number(c, 16);
        plain = i + 1;
    }
    out += QStringView(text).sliced(plain).toUtf8();
    out += '"';
}

bool isPlainKey(const QString &key)
{
    return !key.isEmpty() && std::all_of(key.begin(), key.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_'
            || c == u'-' || c == u'.';
    });
}

} // namespace

SettingsStore::SettingsStore(FileStorage &files)
    : m_files(files)
{
    const QString name = QLatin1StringView(fileName);
    if (m_files.setAsideUnlessFile(name, largestFile))
        m_values = parse(m_files.read(name, largestFile).value_or(QByteArray()));
}

QVariant SettingsStore::value(const QString &key) const
{
    return m_values.value(key);
}

bool SettingsStore::setValue(const QString &key, const QVariant &value)
{
    Q_ASSERT(isPlainKey(key));
    QVariantMap values = m_values;
    values.insert(key, value);
    // A failed write leaves the old file, and the values stay as it holds them: whoever relies on the value
    // is told that it is not there. A file longer than a start reads would be set aside there, all values
    // with it.
    const QByteArray content = compose(values);
    if (content.size() > largestFile || !m_files.replace(QLatin1StringView(fileName), content))
        return false;
    m_values = std::move(values);
    return true;
}

qsizetype SettingsStore::sizeOf(const QString &key, const QVariant &value) const
{
    return compose({{key, value}}).size() - compose({}).size();
}

QVariantMap SettingsStore::parse(const QByteArray &content)
{
    QVariantMap values;
    bool inGeneral = true;
    for (QByteArrayView line : content.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            inGeneral = line == QByteArrayView(section);
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        const QString key = QString::fromUtf8(line.first(std::max<qsizetype>(equals, 0)).trimmed());
        if (inGeneral && equals > 0 && isPlainKey(key))
            values.insert(key, parseValue(line.sliced(equals + 1)));
    }
    return values;
}

QByteArray SettingsStore::compose(const QVariantMap &values)
{
    QByteArray out = QByteArray(section) + '\n';
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        out += value.key().toUtf8() + '=';
        if (!value->isValid()) {
            out += invalid;
        } else if (value->metaType() == QMetaType::fromType<QStringList>()) {
            const QStringList texts = value->toStringList();
            if (texts.isEmpty())
                out += invalid;
            for (qsizetype i = 0; i < texts.size(); ++i) {
                if (i > 0)
                    out += ", ";
                appendText(texts[i], out);
            }
        } else if (value->metaType() == QMetaType::fromType<bool>()) {
            out += value->toBool() ? "true" : "false";
        } else {
            appendText(value->toString(), out);
        }
        out += '\n';
    }
    return out;
}
