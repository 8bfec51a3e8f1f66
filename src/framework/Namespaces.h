#pragma once

// Everything above the engine uses the engine's names unqualified.

namespace Engine {}

namespace Druskel {
using namespace Engine;
}

namespace Ombrix {
using namespace Engine;
}

namespace Tarnwick {
using namespace Engine;
}

namespace Vantoru {
using namespace Engine;
}
