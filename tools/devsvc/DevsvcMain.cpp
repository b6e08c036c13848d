// brontel-devsvc: the device-service stand-in (see service/ServiceProgram.h).
#include "tools/devsvc/service/ServiceProgram.h"

int main(int argc, char** argv) { return devsvc::ServiceProgram::Main(argc, argv); }
