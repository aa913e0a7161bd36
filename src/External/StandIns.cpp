/*
 * Binds a local implementation to each service interface, so code that asks the container for the
 * interface gets the local one. The web client, the consent service and the mediation are built
 * here because their constructors take an option; the container creates the others. The web client
 * passes requests on to WebGet while the network option is on, and throws a WebError otherwise.
 */
#include "External/StandIns.h"

#include "Engine/Network/WebRequest.h"
#include "External/IWebClient.h"
#include "External/Local/LocalAnalytics.h"
#include "External/Local/LocalConsent.h"
#include "External/Local/LocalMediation.h"

namespace External
{

namespace
{

class WebClient : public Object, public IWebClient
{
public:
    explicit WebClient(bool online) : _online(online) {}

    Task<int> Get(std::string url, int timeoutMilliseconds) override
    {
        if (!_online)
            throw WebError("The network is switched off");
        co_return co_await WebGet(std::move(url), timeoutMilliseconds);
    }

private:
    bool _online;
};

} // namespace

void InstallStandIns(Container& container, const StandInOptions& options)
{
    container.BindOwned(std::make_shared<WebClient>(options.useNetwork)).As<IWebClient>();
    container.BindOwned(std::make_shared<LocalConsent>(options.consent)).As<IConsentManagement>();
    container.BindOwned(std::make_shared<LocalMediation>(options.adverts)).As<IAdvertMediation>();
    container.Bind<LocalAppMetrics>().As<IAppMetrics>();
    container.Bind<LocalAttribution>().As<IAttribution>();
    container.Bind<LocalSecondAnalytics>().As<ISecondAnalytics>();
    container.Bind<LocalSocial>().As<ISocial>();
}

} // namespace External
