#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "util/localization/IRichTextTagProcessor.h"

namespace LocalizationUtils {

// Replaces the tags of a text through the processors, the first answer winning.
class RichTextTagsProcessor {
public:
    explicit RichTextTagsProcessor(std::vector<std::shared_ptr<IRichTextTagProcessor>> processors);

    std::string Process(std::string_view text) const;

private:
    std::vector<std::shared_ptr<IRichTextTagProcessor>> m_Processors;
};

}  // namespace LocalizationUtils
