// SPDX-License-Identifier: MIT
#include "text/WordSense.h"

// Turns word kinds and relations into fixed English names and back again. The reverse lookups walk
// allKinds or allRelations and compare with what the forward functions return, so each spelling is
// held once, and a new enumerator is found by name once it has both its case and its place in the
// array. Names match exactly, letter case included.
QString WordSense::kindName(WordKind kind) {
    switch (kind) {
    case WordKind::Noun:
        return QStringLiteral("noun");
    case WordKind::Verb:
        return QStringLiteral("verb");
    case WordKind::Adjective:
        return QStringLiteral("adjective");
    case WordKind::Adverb:
        return QStringLiteral("adverb");
    }
    return QString();
}

QStringList WordSense::kindNames(WordKinds kinds) {
    QStringList names;
    for (const WordKind kind : allKinds) {
        if (kinds.testFlag(kind))
            names.append(kindName(kind));
    }
    return names;
}

std::optional<WordKind> WordSense::kindNamed(const QString& name) {
    // WordNet's letters: n, v, a (adjective), r (adverb).
    static const char letters[] = {'n', 'v', 'a', 'r'};
    // letters runs parallel to allKinds, so both must keep the same order: "a" fails at 0 and 1,
    // equals letters[2] and gives Adjective.
    for (std::size_t i = 0; i < allKinds.size(); ++i) {
        if (name == kindName(allKinds[i]) ||
            (name.size() == 1 && name.at(0) == QLatin1Char(letters[i])))
            return allKinds[i];
    }
    return std::nullopt;
}

QString WordSense::relationName(Relation relation) {
    switch (relation) {
    case Relation::Synonym:
        return QStringLiteral("synonym");
    case Relation::Similar:
        return QStringLiteral("similar");
    case Relation::Broader:
        return QStringLiteral("broader");
    case Relation::Narrower:
        return QStringLiteral("narrower");
    case Relation::Related:
        return QStringLiteral("related");
    case Relation::Antonym:
        return QStringLiteral("antonym");
    }
    return QString();
}

std::optional<Relation> WordSense::relationNamed(const QString& name) {
    for (const Relation relation : allRelations) {
        if (name == relationName(relation))
            return relation;
    }
    return std::nullopt;
}
