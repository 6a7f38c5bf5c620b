#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Converts between Unicode and the Japanese Windows code page (cp932) with the C
// library's iconv. Each character or byte pair is converted by iconv once and then
// remembered, since documents repeat a small vocabulary thousands of times.
// Instances are cheap and share the tables of their thread.
class Cp932Codec
{
public:
    // False when the C library has no cp932 converter (then every call fails).
    bool IsValid() const;

    // Appends the cp932 form of text to out. Characters that input methods produce
    // in place of their cp932 look-alikes (the wave dash and its kin) and the double
    // quote (see LookAlike) are mapped first. Returns -1 on success, else the index
    // in text of the first character that has no cp932 form (out is then unspecified).
    qsizetype Encode(QStringView text, QByteArray &out);

    // The Unicode text of cp932 bytes. A byte sequence that is not cp932 becomes
    // U+FFFD, one per offending byte, so that a damaged file still reads.
    QString Decode(const char *data, qsizetype size);
    QString Decode(const QByteArray &bytes) { return Decode(bytes.constData(), bytes.size()); }

    // The look-alike that stands in for a character the format cannot carry or that
    // has a well-known cp932 twin; the character itself when none applies:
    //   "  -> U+201D (the format has no escape for a double quote)
    //   U+301C wave dash -> U+FF5E, U+2016 -> U+2225, U+2212 minus -> U+FF0D,
    //   U+2014 em dash -> U+2015, U+00A2 cent -> U+FFE0, U+00A3 pound -> U+FFE1,
    //   U+00AC not -> U+FFE2, U+00A6 broken bar -> U+FFE4,
    //   U+00A5 yen -> U+FFE5 and U+203E overline -> U+FFE3, on purpose: cp932 would
    //   store them as the ASCII backslash and tilde bytes, which read back as those.
    static char16_t LookAlike(char16_t c);
};
