// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUuid>
#include <QVariant>

#include <memory>

/** Identity of the word-processor application object the client connects to. */
namespace WordServerIdentity {
inline const QUuid ClassId{QStringLiteral("{000209FF-0000-0000-C000-000000000046}")};
inline const QUuid ApplicationInterfaceId{QStringLiteral("{00020970-0000-0000-C000-000000000046}")};
} // namespace WordServerIdentity

/** Language identifier of United States English. */
inline constexpr int LanguageUsEnglish = 1033;

/** Synonym information of one word, meaning by meaning. Calls may throw EOleException. */
class ISynonymInfo {
public:
    virtual ~ISynonymInfo() = default;
    /** Number of meanings; 0 or less means none. */
    virtual int MeaningCount() = 0;
    /** Synonyms of meaning 1..MeaningCount(); a QStringList in a variant. */
    virtual QVariant SynonymList(const QVariant& meaning) = 0;
};

/** The server's application interface. Calls may throw EOleException. */
class IWordApplication {
public:
    virtual ~IWordApplication() = default;
    virtual std::shared_ptr<ISynonymInfo> SynonymInfo(const QString& word,
                                                      const QVariant& languageId) = 0;
};

/**
 * A running automation server as the running-object table holds it: the
 * object a connection attaches to before it asks for the application
 * interface. Calls here are not call failures; a connection turns problems
 * into other failures.
 */
class IAutomationServer {
public:
    virtual ~IAutomationServer() = default;
    /** The application interface when iid names it; nullptr when it is not supported. */
    virtual std::shared_ptr<IWordApplication> QueryApplication(const QUuid& iid) = 0;
};
