/*
 * Holds the named objects of a scene part and runs its lists of reactions, giving each one its
 * dependencies from the container and then this part as the target.
 */
#pragma once

#include "Game/Behaviours/IBehaviour.h"

namespace Implementations::Arcade
{

/// What discoverables and their providers share: named scene objects, and performing reactions on them.
class WorldPart : public Component, public IImplementor
{
public:
    static void Describe(Type<WorldPart>& type) { type.Field("_objectsDictionary", &WorldPart::_objectsDictionary); }
    void Construct(Container& container) { _injector = &container; }

protected:
    using Reactions = std::vector<std::shared_ptr<IBehaviour>>;

    void Perform(const Reactions& reactions)
    {
        for (const std::shared_ptr<IBehaviour>& reaction : reactions)
        {
            // Must precede Perform, which may use what is injected.
            _injector->Inject(*reaction);
            reaction->Perform(*this);
        }
    }

private:
    const NamedObjects& Objects() const override { return _objectsDictionary; }

    NamedObjects _objectsDictionary;
    // Null until Construct, which therefore has to run before Perform.
    Container* _injector = nullptr;
};

} // namespace Implementations::Arcade
