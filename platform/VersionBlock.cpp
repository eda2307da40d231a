/*
 * Answers version queries from memory instead of reading a file's resource. versionBlockOf() looks
 * first among the registered blocks, then compares the path with the running executable, and
 * returns a copy, so changing the result does not alter the registry. Registrations last until
 * clearVersionBlocks() or the end of the process.
 */
#include "platform/VersionBlock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

namespace {
const QString StringFileInfo = QStringLiteral("STRINGFILEINFO");

// Storing and querying both build their key here, which is what makes them ignore case.
QString stringKey(const QString& table, const QString& field)
{
    return table.toUpper() + QLatin1Char('\\') + field.toUpper();
}

QHash<QString, VersionBlock>& registeredBlocks()
{
    // Built on first use, so registration does not depend on the order in which static objects are
    // initialised.
    static QHash<QString, VersionBlock> blocks;
    return blocks;
}

bool isRunningExecutable(const QString& path)
{
    const QString own = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    // canonicalFilePath() is empty for a file that does not exist; without the first test, two
    // missing files would count as the same one.
    return !own.isEmpty() && QFileInfo(path).canonicalFilePath() == own;
}
}

void VersionBlock::addTranslation(quint16 language, quint16 codePage)
{
    m_translations.append({language, codePage});
}

void VersionBlock::setString(const QString& table, const QString& field, const QString& value)
{
    m_strings.insert(stringKey(table, field), value);
}

QVector<VersionBlock::Translation> VersionBlock::translations() const
{
    return m_translations;
}

std::optional<QString> VersionBlock::queryString(const QString& path) const
{
    const QStringList parts = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    // Empty parts are skipped, so the leading backslash adds none:
    // "\StringFileInfo\040904b0\ProductName" splits into exactly three.
    if (parts.size() != 3 || parts.at(0).toUpper() != StringFileInfo)
        return std::nullopt;
    const auto found = m_strings.constFind(stringKey(parts.at(1), parts.at(2)));
    if (found == m_strings.constEnd())
        return std::nullopt;
    return *found;
}

std::optional<VersionBlock> versionBlockOf(const QString& path)
{
    // Registered paths match as exact text, with no links or relative parts resolved, unlike the
    // executable's path below.
    const auto registered = registeredBlocks().constFind(path);
    if (registered != registeredBlocks().constEnd())
        return *registered;
    if (isRunningExecutable(path))
        return executableVersionBlock();
    return std::nullopt;
}

VersionBlock executableVersionBlock()
{
    const QString table = QStringLiteral("040904B0");
    VersionBlock block;
    block.addTranslation(0x0409, 0x04B0);
    block.setString(table, QStringLiteral("CompanyName"), QString());
    block.setString(table, QStringLiteral("FileDescription"), QString());
    block.setString(table, QStringLiteral("FileVersion"), QStringLiteral("0.0.0.0"));
    block.setString(table, QStringLiteral("InternalName"), QString());
    block.setString(table, QStringLiteral("LegalCopyright"), QString());
    block.setString(table, QStringLiteral("OriginalFilename"),
                    QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    block.setString(table, QStringLiteral("ProductName"), QStringLiteral("N27"));
    // QStringLiteral needs a literal, so the macro must expand to a quoted string.
    block.setString(table, QStringLiteral("ProductVersion"), QStringLiteral(ZK905_PRODUCT_VERSION));
    return block;
}

void registerVersionBlock(const QString& path, const VersionBlock& block)
{
    registeredBlocks().insert(path, block);
}

void clearVersionBlocks()
{
    registeredBlocks().clear();
}
