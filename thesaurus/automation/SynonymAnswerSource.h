// SPDX-License-Identifier: MIT
#pragma once

#include "text/SynonymAnswer.h"

#include <memory>

/**
 * A second interface of the in-process server's synonym information: the
 * whole answer it hands out meaning by meaning. A client that finds it takes
 * the merged words at once instead of asking for every meaning's list.
 */
class ISynonymAnswerSource {
public:
    virtual ~ISynonymAnswerSource() = default;
    virtual const std::shared_ptr<const SynonymAnswer>& Answer() const = 0;
};
