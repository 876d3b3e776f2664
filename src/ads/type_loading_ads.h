/*
 * Gives an ad's error, ready and loading states fixed integer values.
 */
#pragma once

namespace QuelLibrary::Ads {

enum class TypeLoadingAds { Error = 0, Ready = 1, Loading = 2 };

}  // namespace QuelLibrary::Ads
