@shader 2DTile
@queue 3000
@texture _MainTex white

varying vec2 vUv;

@pass
@blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
@cull Off
@zwrite Off

@vertex
void main() {
    vUv = Tiled(aUv, _MainTex_ST);
    gl_Position = ToClip(WorldPosition());
}

@fragment
void main() { fragColor = texture(_MainTex, vUv); }
