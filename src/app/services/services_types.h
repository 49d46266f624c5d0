// The services that scripts call as static members of BaseProcLua. Each subject has its own file, which adds them to
// that class's description.
#pragma once

namespace kavrix {

class BaseProcLua;
class TypeRegistry;
template <class T>
class Type;

void DescribeWindowServices(Type<BaseProcLua>& type);
void DescribePresentationServices(Type<BaseProcLua>& type);
void DescribeNetworkServices(Type<BaseProcLua>& type);
void DescribeDeviceServices(Type<BaseProcLua>& type);
void DescribeNotificationServices(Type<BaseProcLua>& type);
void DescribeOutreachServices(Type<BaseProcLua>& type);
void DescribePictureServices(Type<BaseProcLua>& type);
void DescribeVoiceHostServices(Type<BaseProcLua>& type);
void DescribeDeveloperServices(Type<BaseProcLua>& type);

void RegisterServicesTypes(TypeRegistry& types);

}  // namespace kavrix
