// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// The notice of the fonts compiled into the program says what the font
// files themselves say: every copy of it, in the files that ship or that a
// reader reads, holds the copyright statement of each font file that the
// build compiled in.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "qt/fonts.h"

namespace kelvora::testing {
namespace {

std::uint32_t bigEndian(const QByteArray& data, qsizetype at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | static_cast<std::uint8_t>(data.at(at + i));
    return value;
}

// The copyright statement (name ID 0) of a TrueType or OpenType file, from
// its Windows Unicode record, or from its Macintosh one where it has none.
std::optional<QString> fontCopyright(const QByteArray& font) {
    constexpr int kCopyrightNameId = 0;
    if (font.size() < 12) return std::nullopt;
    const auto tables = bigEndian(font, 4, 2);
    for (std::uint32_t t = 0; t < tables; ++t) {
        const qsizetype entry = 12 + 16 * qsizetype(t);
        if (entry + 16 > font.size()) return std::nullopt;
        if (font.mid(entry, 4) != "name") continue;
        const qsizetype name = bigEndian(font, entry + 8, 4);
        if (name + 6 > font.size()) return std::nullopt;
        const auto records = bigEndian(font, name + 2, 2);
        const qsizetype strings = name + bigEndian(font, name + 4, 2);
        std::optional<QString> mac;
        for (std::uint32_t r = 0; r < records; ++r) {
            const qsizetype at = name + 6 + 12 * qsizetype(r);
            if (at + 12 > font.size()) return std::nullopt;
            const auto platform = bigEndian(font, at, 2), encoding = bigEndian(font, at + 2, 2);
            if (bigEndian(font, at + 6, 2) != kCopyrightNameId) continue;
            const QByteArray text = font.mid(strings + bigEndian(font, at + 10, 2), bigEndian(font, at + 8, 2));
            if (platform == 3 && encoding == 1) {
                QString utf16;
                for (qsizetype i = 0; i + 1 < text.size(); i += 2) utf16 += QChar(char16_t(bigEndian(text, i, 2)));
                return utf16;
            }
            if (platform == 1 && encoding == 0) mac = QString::fromLatin1(text);
        }
        return mac;
    }
    return std::nullopt;
}

// The statement's first sentence, the copyright itself, without the
// sentence on the licence that follows it.
QString copyrightSentence(const QString& statement) {
    const qsizetype licence = statement.indexOf(QStringLiteral(" Licensed under"));
    return (licence < 0 ? statement : statement.left(licence)).trimmed();
}

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// Text with every run of white space, line ends among them, as one blank.
QString flowed(const QString& text) { return text.simplified(); }

TEST(FontNotice, EveryCopyOfTheNoticeSaysWhatEachCompiledInFontFileSays) {
    gui::initResources();
    const QDir fonts(QStringLiteral(":/fonts"));
    const QStringList files = fonts.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << "no font is compiled in";

    const QString source = QStringLiteral(KELVORA_SOURCE_DIR "/");
    const QStringList copies = {QStringLiteral("README.md"), QStringLiteral("data/kelvora.6.in"),
                                QStringLiteral("data/lato-fonts.txt"), QStringLiteral("LICENSES/OFL-1.1.txt"),
                                QStringLiteral(".reuse/dep5")};
    for (const QString& name : files) {
        QFile file(fonts.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const std::optional<QString> statement = fontCopyright(file.readAll());
        ASSERT_TRUE(statement && !statement->isEmpty()) << name.toStdString() << " states no copyright";
        const QString notice = copyrightSentence(*statement);
        for (const QString& copy : copies) {
            const QString text = readText(source + copy);
            ASSERT_FALSE(text.isEmpty()) << copy.toStdString() << " could not be read";
            EXPECT_TRUE(flowed(text).contains(notice))
                << copy.toStdString() << " does not hold what " << name.toStdString() << " says: \""
                << notice.toStdString() << "\"";
        }
        // The licence text's own head is the notice, alone on its line.
        EXPECT_EQ(readText(source + QStringLiteral("LICENSES/OFL-1.1.txt")).section(QLatin1Char('\n'), 0, 0), notice);
    }
}

// The reader of the statement, on a font file made up for it: the Windows
// record wins over the Macintosh one, and a file with no name table states
// nothing.
TEST(FontNotice, TheCopyrightIsReadFromTheNameTable) {
    auto be16 = [](QByteArray& out, int v) { out.append(char(v >> 8)).append(char(v & 0xff)); };
    auto be32 = [&](QByteArray& out, int v) { be16(out, v >> 16), be16(out, v & 0xffff); };
    const QByteArray mac = "Mac words";
    QByteArray windows;
    for (QChar c : QStringLiteral("Łukasz (c)")) be16(windows, c.unicode());

    QByteArray name;
    be16(name, 0), be16(name, 2), be16(name, 6 + 2 * 12);
    // platform, encoding, language, name ID, length, offset
    for (int v : {1, 0, 0, 0, int(mac.size()), 0}) be16(name, v);
    for (int v : {3, 1, 0x409, 0, int(windows.size()), int(mac.size())}) be16(name, v);
    name += mac + windows;

    QByteArray font;
    be32(font, 0x00010000), be16(font, 1), be16(font, 16), be16(font, 0), be16(font, 0);
    font += "name";
    be32(font, 0), be32(font, 12 + 16), be32(font, int(name.size()));
    font += name;

    EXPECT_EQ(fontCopyright(font), QStringLiteral("Łukasz (c)"));
    QByteArray renamed = font;
    renamed.replace(12, 4, "xxxx");
    EXPECT_EQ(fontCopyright(renamed), std::nullopt);
    EXPECT_EQ(copyrightSentence(QStringLiteral("Copyright (c) X. Licensed under Y. ")), QStringLiteral("Copyright (c) X."));
}

}  // namespace
}  // namespace kelvora::testing
