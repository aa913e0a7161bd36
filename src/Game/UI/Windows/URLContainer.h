/*
 * Opens its configured link, or one passed in, through the Links system.
 */
#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Engine.h"
#include "Engine/Host/Links.h"

namespace Implementations
{

/// A button's target that opens a link.
class URLContainer : public Component
{
public:
    static void Describe(Type<URLContainer>& type)
    {
        // OpenURL is overloaded, so the cast is needed to pick the version without a parameter.
        type.Field("url", &URLContainer::url)
            .Action("OpenURL", static_cast<void (URLContainer::*)() const>(&URLContainer::OpenURL));
    }

    void OpenURL() const { OpenURL(url); }
    void OpenURL(const std::string& link) const { GetSystem<Links>().Open(link); }

private:
    std::string url;
};

} // namespace Implementations
