#pragma once

#include <string>

namespace QuelLibrary::LocalizationSpace {

// Anything that shows one text; the UI's text widget implements it.
class ITextSink {
public:
    virtual ~ITextSink() = default;
    virtual void SetText(std::string text) = 0;
};

}  // namespace QuelLibrary::LocalizationSpace
