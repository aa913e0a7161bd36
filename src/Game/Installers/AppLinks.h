#pragma once

#include "Engine/Engine.h"

/// Addresses that the game opens in the browser. The shipped ones are the asset `Settings/Links`.
struct AppLinks : Asset
{
    static void Describe(Type<AppLinks>& type) { type.Field("storePage", &AppLinks::storePage, Required); }

    std::string storePage;
};
