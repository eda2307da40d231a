#pragma once

#include "device/parameters/AttributeLookup.h"
#include "device/parameters/AttributeTable.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A broken property is a crash, so the fuzzer keeps the input that shows it.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

inline QByteArray fuzzBytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), int(size));
}

// Parsers that talk through qDebug would spend the run printing; fatal
// messages still end it.
inline void silenceQtMessages()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
            std::abort();
        }
    });
}

// One application object for the whole run, for targets whose objects need one.
inline void ensureCoreApplication()
{
    static int argc = 1;
    static char name[] = "zk905-fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app);
}

// The 424 parameters as the device model makes them, fresh for each use so
// one input never depends on what an earlier one left behind.
struct FuzzParameters
{
    FuzzParameters() : all(AttributeTable::mCreateAll()), find(attributeLookupOf(all)) {}
    ~FuzzParameters() { qDeleteAll(all); }
    FuzzParameters(const FuzzParameters&) = delete;
    FuzzParameters& operator=(const FuzzParameters&) = delete;

    // Compared only while they hold the start values, which QVariant compares.
    QList<QVariant> values() const
    {
        QList<QVariant> result;
        for (const ZrDeviceAttribute* attribute : all)
            result.append(attribute->mGetValue());
        return result;
    }

    QList<ZrDeviceAttribute*> all;
    AttributeLookup find;
};
