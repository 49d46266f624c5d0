// Stands in for a shader that is missing or does not compile.
@shader Hidden/Error

@pass
@cull Off

@vertex
void main() { gl_Position = ToClip(WorldPosition()); }

@fragment
void main() { fragColor = vec4(1.0, 0.0, 1.0, 1.0); }
