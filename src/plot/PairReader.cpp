#include "plot/PairReader.h"

#include "document/BoundedRead.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {
// Larger files are not data files of this program; refusing them keeps memory bounded.
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

// A field quoted in an error: at most this many characters, then an ellipsis, so
// that one enormous line does not become an enormous message.
constexpr qsizetype kExcerptChars = 32;

QString Excerpt(const char *text, qsizetype size)
{
    if (size <= kExcerptChars)
        return QString::fromLatin1(text, size);
    return QString::fromLatin1(text, kExcerptChars) + QStringLiteral("…");
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool IsLineBreak(char c)
{
    return c == '\n' || c == '\r';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Sign, digits with at most one decimal point (at least one digit), optional exponent.
bool IsDecimalNumber(const char *begin, const char *end)
{
    const char *p = begin;
    if (p != end && (*p == '+' || *p == '-'))
        ++p;
    int digits = 0;
    while (p != end && IsDigit(*p)) {
        ++p;
        ++digits;
    }
    if (p != end && *p == '.') {
        ++p;
        while (p != end && IsDigit(*p)) {
            ++p;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p != end && (*p == '+' || *p == '-'))
            ++p;
        int expDigits = 0;
        while (p != end && IsDigit(*p)) {
            ++p;
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    return p == end;
}
} // namespace

PairReader::PairReader(const QString &path) : m_path(path)
{
    BoundedRead file = ReadFileAtMost(path, kMaxFileBytes);
    if (file.outcome == BoundedRead::Failed) {
        Fail(DataFileError::Kind::CannotOpen, 0, file.error);
        return;
    }
    if (file.outcome == BoundedRead::TooLarge) {
        Fail(DataFileError::Kind::CannotOpen, 0, QStringLiteral("大きすぎます"));
        return;
    }
    m_text = std::move(file.bytes);
    m_open = true;
}

PairReader::PairReader(const QString &path, const QByteArray &text) : m_path(path), m_text(text), m_open(true)
{}

DataFileError PairReader::MakeError(DataFileError::Kind kind, int line, const QString &detail) const
{
    DataFileError error;
    error.file = m_path;
    error.line = line;
    error.kind = kind;
    error.detail = detail;
    return error;
}

void PairReader::Fail(DataFileError::Kind kind, int line, const QString &detail)
{
    if (!m_error)
        m_error = MakeError(kind, line, detail);
}

PairReader::FieldResult PairReader::NextField(double &value)
{
    const char *text = m_text.constData();
    const qsizetype size = m_text.size();

    // Find the start of the field. After a comma the field must be on the same line;
    // otherwise blank lines before it are skipped.
    for (;;) {
        while (m_pos < size && IsBlank(text[m_pos]))
            ++m_pos;
        if (m_pos >= size) {
            if (m_afterComma) {
                Fail(DataFileError::Kind::NotANumber, m_line, QString());
                return FieldResult::Failed;
            }
            return FieldResult::End;
        }
        const char c = text[m_pos];
        if (IsLineBreak(c)) {
            if (m_afterComma) {
                Fail(DataFileError::Kind::NotANumber, m_line, QString());
                return FieldResult::Failed;
            }
            ++m_pos;
            if (c == '\r' && m_pos < size && text[m_pos] == '\n')
                ++m_pos;
            ++m_line;
            continue;
        }
        break;
    }

    const qsizetype start = m_pos;
    while (m_pos < size && text[m_pos] != ',' && !IsLineBreak(text[m_pos]))
        ++m_pos;
    qsizetype end = m_pos;
    while (end > start && IsBlank(text[end - 1]))
        --end;
    m_afterComma = m_pos < size && text[m_pos] == ',';
    if (m_afterComma)
        ++m_pos;
    m_lastFieldLine = m_line;

    const char *first = text + start;
    const char *last = text + end;
    if (!IsDecimalNumber(first, last)) {
        Fail(DataFileError::Kind::NotANumber, m_line, Excerpt(first, last - first));
        return FieldResult::Failed;
    }
    if (*first == '+')
        ++first; // from_chars takes no plus sign
    double parsed = 0.0;
    const auto [ptr, ec] = std::from_chars(first, last, parsed);
    if (ec != std::errc() || ptr != last || !std::isfinite(parsed) ||
        std::fabs(parsed) > double(std::numeric_limits<float>::max())) {
        Fail(DataFileError::Kind::OutOfRange, m_line, Excerpt(text + start, end - start));
        return FieldResult::Failed;
    }
    value = parsed;
    return FieldResult::Ok;
}

std::optional<PairReader::Pair> PairReader::Next()
{
    if (m_error)
        return std::nullopt;
    Pair pair;
    for (double *value : {&pair.x, &pair.y}) {
        switch (NextField(*value)) {
        case FieldResult::Ok:
            break;
        case FieldResult::End:
            Fail(DataFileError::Kind::UnexpectedEnd, std::max(1, m_lastFieldLine), QString());
            return std::nullopt;
        case FieldResult::Failed:
            return std::nullopt;
        }
    }
    pair.line = m_lastFieldLine;
    return pair;
}

bool PairReader::AtEnd() const
{
    const char *text = m_text.constData();
    for (qsizetype i = m_pos; i < m_text.size(); ++i) {
        if (!IsBlank(text[i]) && !IsLineBreak(text[i]))
            return false;
    }
    return true;
}
